// A fixture for the members window's points setup and redemption: the
// points table written from rows, read back, and the reads of it counted.
#pragma once

#include <string>
#include <vector>

#include "member_window_fixture.h"
#include "members/reward_file.h"
#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro::test {

struct Reward {
    std::string points{}, type = "优惠方式", item{}, stock = "0", remark{};
};

// A line as the members window writes it.
inline std::string rewardLine(const Reward& r, const std::string& amount) {
    return r.points + ",\"" + r.type + "\",\"" + r.item + "\"," + r.stock + ",\"\",\"\",\"" + r.remark + "\"," +
           amount + ",32\r\n";
}

class RewardWindowTest : public MemberWindowTest {
protected:
    void TearDown() override {
        setWriteFaultForTests(nullptr);
        setReadFaultForTests(nullptr);
        MemberWindowTest::TearDown();
    }

    // The table: `rewards` first, empty rows after them up to 17.
    void writeRewards(const std::string& amount, std::vector<Reward> rewards) {
        rewards.resize(kRewardRowCount, Reward{.points = "0"});
        std::string file;
        for (const Reward& r : rewards) file += rewardLine(r, amount);
        folder.writeBytes(kRewardFile, gbk(file));
    }
    std::string rewardBytes() const { return folder.readBytes(kRewardFile); }
    // The table's lines, in UTF-8 without their line ends.
    std::vector<std::string> rewardLines() const {
        std::vector<std::string> lines;
        std::vector<RecordLine> records;
        readRecordLines(kRewardFile, records);
        for (const RecordLine& r : records) lines.push_back(fromCodePage(r.bytes));
        return lines;
    }

    // Counts from now on how often the points table is read.
    void countRewardReads() {
        rewardReads_ = 0;
        setReadFaultForTests([this](std::string_view path) {
            if (path == kRewardFile) ++rewardReads_;
            return false;
        });
    }
    int rewardReads() const { return rewardReads_; }

private:
    int rewardReads_ = 0;
};

}  // namespace tallyro::test

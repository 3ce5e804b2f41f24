// The low-stock notice of the status line: a scan of the stock for rows at
// or below their low-stock level, a rotation through their names and a
// colour blink of the hint line.
#pragma once

#include <string>
#include <vector>

namespace tallyro {

struct LowStockRow {
    std::string name, spec, quantity, lowStockLevel;  // as stored, text
};

class LowStockNotice {
public:
    static constexpr int kMaxLines = 10001;
    static constexpr unsigned kHintRed = 0x0000C0;  // RGB(192, 0, 0) as 0x00BBGGRR

    // Collects the notice lines and starts the rotation from the first line.
    // Returns true when there is anything to announce.
    bool scan(const std::vector<LowStockRow>& rows);

    const std::vector<std::string>& lines() const { return lines_; }
    int rotationIndex() const { return rotation_; }
    int blinkStep() const { return blink_; }
    bool running() const { return !lines_.empty(); }

    // One rotation step: the line to show next; the blink starts over.
    std::string rotate();
    // One blink step: the hint's colour (0x00BBGGRR), or nothing when no
    // blink step is due.
    bool blink(unsigned& colour);
    // The cashier started entering a product: the notice stops until the
    // next scan.
    void stop() { blink_ = 0; }

private:
    std::vector<std::string> lines_;
    int rotation_ = 0;
    int blink_ = 0;
};

}  // namespace tallyro

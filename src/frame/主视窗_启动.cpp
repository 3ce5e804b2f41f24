// Start-up of the main window: the load step, the start-up step that sizes
// the window and hands over to the agreement, the upgrade or the counter's
// data load, the beginner hint, and the counter's data load itself.
#include "frame/主视窗.h"

#include <unordered_set>

#include "frame/agreement.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "frame/同意视窗.h"
#include "frame/版本升级.h"
#include "members/reward_file.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/layout_store.h"
#include "stores/legacy_upgrade.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"
#include "stores/settings_upgrade.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kSettingsUpgradeNotice = "程式发现 旧版设定记录，请点选确定进行自动升级";
constexpr const char* kOlderReceiptsFile = "\\月结资料\\未结款记录.bat";

}  // namespace

void 主视窗::Form_Load() {
    if (!instanceLock_.tryClaim()) {
        showCritical("程式已经执行中，无法同时开启二个", "错误提示");
        endProgram();
    }
    setCaption("Tallyro");
    退换货窗.Move(240, 720);
    drawPanelFrame(退换货窗, 退换货窗.Width(), 退换货窗.Height());
    出售清单.setHorizontalExtent(900);
    catalogueCount = 0;
    saleLineCount = 0;
    收费选择[1].setTop(-400);

    if (fileExists(kLegacySettingsFile)) {
        showInformation(kSettingsUpgradeNotice, "升级提示");
        设定记录升级();  // ends the program when the conversion succeeds
    }

    载入选项档案();
    deriveOptionFlags();

    if (fileExists(kSettingsFile)) {
        读取设定资料();
        std::string& items = settings[settingsElement::deliveryNoteItems];
        items = normalisedDeliveryNoteItems(items);
        applyPrintMemoryText(settings[settingsElement::printMemoryText]);
        if (fileExists(kPrintLayoutFile)) 读取列印记录();
        if (!settings[settingsElement::userPassword].empty())
            loginPassword = 解密密码(settings[settingsElement::userPassword]);
        if (!loginPassword.empty()) {
            showLoginPanel();
            安全保护.setEnabled(true);
        } else {
            调整视窗大小.setEnabled(true);
        }
        const double banknotes = numberOf(settings[settingsElement::banknoteSet]);
        if (banknotes == 1) 金额切换[0].setValue(true);
        if (banknotes == 2) 金额切换[1].setValue(true);
    } else {
        调整视窗大小.setEnabled(true);
    }

    数字框.setPicture(forms::图库::picture("数字图"));
    drawPanelFrame(重新列印窗, 重新列印窗.Width(), 重新列印窗.Height());
    if (loginPassword.empty()) keepKeysUntilReady();
    Show();
}

void 主视窗::调整视窗大小_Timer() {
    if (fileExists(kOlderAgreementFile)) deleteFile(kOlderAgreementFile);

    const int pixels = screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    const WindowSizing sizing = sizingForScreen(pixels);
    if (sizing.smallScreen) {
        招牌.setVisible(false);
        放大视窗.setVisible(false);
        缩小视窗.setTop(放大视窗.Top());
    }
    if (sizing.width) {
        setHeight(*sizing.height);
        setWidth(*sizing.width);
    }
    Move((forms::Screen::Width() - Width()) / 2, (forms::Screen::Height() - Height()) / 2);
    绘制主视窗();
    重绘种类框();

    if (!fileExists(kAgreementFile)) {
        setVisible(false);
        forms::the<同意视窗>().Show();
        调整视窗大小.setEnabled(false);
        return;
    }
    createDataFolders();

    const std::string& restriction = settings[settingsElement::restrictionPassword];
    const std::string& flags = settings[settingsElement::restrictedFunctions];
    auto buttons = functionButtons();
    for (int i = 0; i < kLockableButtons; ++i)
        if (functionButtonHidden(restriction, flags, i)) buttons[static_cast<std::size_t>(i)].button->setVisible(false);
    按钮位置排列();
    setVisible(true);
    keepKeysUntilReady();
    restoreWindowsHiddenByLock();

    if (fileExists(kOlderReceiptsFile)) {
        showInformation("更新提示! 此版后 [月结功能] 将使用新的，收款记录，旧版收款资料将不续用\r\n"
                        "程式将会自动删除旧记录，请至 [月结功能] 重新设定已经收款的月份",
                        "更新提示");
        deleteFile(kOlderReceiptsFile);
    }
    if (fileExists(kLegacyGoodsFile)) {
        setVisible(false);
        forms::the<版本升级>().Show();
        调整视窗大小.setEnabled(false);
        return;
    }
    读取档案.setEnabled(true);
    if (fileExists(kRewardFile)) 读取点数折扣();
    if (!fileExists(kStockFile)) 新手提示.setEnabled(true);
    调整视窗大小.setEnabled(false);
}

// The hint outlines the stock button where it stands now: on a small screen
// the row starts at the left edge, so the design place would mark another
// button, and a locked stock button has nothing to point at.
void 主视窗::新手提示_Timer() {
    新手闪烁.Move(库存功能.Left(), 库存功能.Top());
    新手闪烁.setVisible(库存功能.Visible() && !新手闪烁.Visible());
}

// Shown before the counter is ready, the window would give the first keys
// to whichever of its controls the system chooses, where a scanned code is
// lost; the window itself takes them instead.
void 主视窗::keepKeysUntilReady() {
    if (!counterReady) focusItself();
}

void 主视窗::Form_KeyPress(int& keyAscii) {
    if (counterReady) return;
    keysBeforeReady.push_back(keyAscii);
    keyAscii = 0;
}

void 主视窗::Form_Click() {
    for (forms::PictureBox* panel : {&商品清单框, &规格清单框, &出售清单框, &结算框, &查询窗})
        panel->setVisible(false);
    memberMode = 0;
}

// The counter's data load: stock and catalogue into the shared tables, the
// category list, the upgrade hand-off and the low-stock notice.
void 主视窗::读取档案_Timer() {
    if (商品输入方式[0].Value()) 操纵说明1.setCaption("请输入出售商品条码编号 增加出售商品");
    if (商品输入方式[1].Value()) 操纵说明1.setCaption("请选择清单中要出售的 商品分类");

    const bool haveStock = fileExists(kStockFile);
    if (haveStock) 读取库存商品();
    if (fileExists(kCatalogueFile)) {
        读取出售设定();
        分类清单.Clear();
        分类清单.setVisible(false);
        // Exact texts: a category spelt "FOOD" beside "Food" is a list item of
        // its own, since choosing an item finds its products by exact text.
        std::unordered_set<std::string> listed;
        for (int row = 0; row < catalogueCount; ++row) {
            const std::string& category = catalogueKeys[static_cast<std::size_t>(row)].category;
            if (!category.empty() && listed.insert(category).second) 分类清单.AddItem(category);
        }
        分类清单.setListIndex(-1);
        if (商品输入方式[1].Value()) {
            重排种类框();
            分类清单.setVisible(true);
        }
    } else {
        操纵说明1.setCaption("找不到 出售商品记录，请至 [出售功能] 建立出售商品资料");
    }

    if (haveStock) {
        // The catalogue may not be edited under an open sale.
        if (saleLineCount == 0) {
            出售功能.setEnabled(true);
            出售功能.setPicture(出售图1.Picture());
        }
        if (stockNeedsUpgrade) {
            setVisible(false);
            forms::the<版本升级>().Show();
            读取档案.setEnabled(false);
            return;
        }
    } else {
        操纵说明1.setCaption("找不到 库存商品记录，请至 [库存功能] 建立库存商品资料");
    }
    if (catalogueCount > 0) 库存不足提示.setEnabled(true);
    读取档案.setEnabled(false);
    checkPictureGridAfterLoad();
    selectStoredInputMode();
    if (!counterReady) {
        counterReady = true;
        takeKeysTypedBeforeReady();
    }
}

// The money per point and the discount tiers of the points table.
void 主视窗::读取点数折扣() {
    discountTierCount = 0;
    const std::optional<std::vector<RewardRow>> rows = readRewardFile();
    if (!rows) {
        兑点金额.setText("0");  // no table: no points, not the money per point read before
        return;
    }
    for (const RewardRow& row : *rows) {
        兑点金额.setText(numberText(numberOf(row.amountPerPoint)));
        if (row.rewardType == kDiscountReward && discountTierCount < kRewardRowCount) {
            discountTiers[static_cast<std::size_t>(discountTierCount)] = {numberText(numberOf(row.pointsNeeded)),
                                                                          numberText(numberOf(row.rewardItem))};
            ++discountTierCount;
        }
    }
}

}  // namespace tallyro

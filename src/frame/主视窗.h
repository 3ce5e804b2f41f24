// The main window: the frame of the whole program (title strip with the sign
// and the nine function buttons, the window buttons, the status line with its
// notices, the login panel) and the sales counter inside it.  The counter's
// own panels are created here with their design places; their behaviour is
// written in the counter's files.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "counter/pick_list.h"
#include "counter/picture_grid.h"
#include "counter/points_discount.h"
#include "counter/sale_line.h"
#include "counter/sale_table.h"
#include "counter/sales_history.h"
#include "counter/settlement.h"
#include "frame/low_stock_notice.h"
#include "platform/currency.h"
#include "platform/forms/forms.h"

namespace tallyro {

class CounterKeypad;
struct KeypadSurroundings;

class 主视窗 : public forms::Form {
public:
    主视窗();
    ~主视窗() override;

    // ---- Public operations ----
    // Lays out the counter's areas for the current window size and draws the frame.
    void 绘制主视窗();
    // Places the visible function buttons from the left.
    void 按钮位置排列();
    // Reloads the money per point and the discount tiers of the points table.
    void 读取点数折扣();
    // Restarts the start-up step (after the agreement or the login).
    void ResumeStartup() { 调整视窗大小.setEnabled(true); }
    // Reloads stock and catalogue 150 ms from now.
    void ReloadCounterData() { 读取档案.setEnabled(true); }
    // Clears the counter after a sale or when the reprint panel closes.
    void 恢复出售预设();
    // Places the entry panel's corners, draws its frame and shows it.
    void 重绘种类框();
    // While a sale is open the stock, catalogue, members, month-end,
    // supplier and record-query buttons are greyed and disabled; repairs,
    // address book and settings stay usable.
    void greyButtonsForOpenSale(bool saleOpen);

    // ---- Title strip ----
    forms::Image 招牌{this};
    forms::Image 库存功能{this}, 出售功能{this}, 会员功能{this}, 维修功能{this}, 月结功能{this},
        进商功能{this}, 通讯功能{this}, 记录查询{this}, 系统功能{this};
    // Picture holders of the function buttons: normal, pressed and greyed.
    forms::Image 库存图1{this}, 出售图1{this}, 会员图1{this}, 维修图1{this}, 月结图1{this},
        进货图1{this}, 通讯图1{this}, 查询图1{this}, 系统图1{this};
    forms::Image 库存图2{this}, 出售图2{this}, 会员图2{this}, 维修图2{this}, 月结图2{this},
        进货图2{this}, 通讯图2{this}, 查询图2{this}, 系统图2{this};
    forms::Image 库存灰{this}, 出售灰{this}, 会员灰{this}, 月结灰{this}, 进货灰{this}, 查询灰{this};
    forms::Shape 新手闪烁{this, forms::ShapeKind::RoundedRectangle};

    // ---- Window buttons ----
    forms::PictureBox 关闭区域{this};
    forms::Image 放大视窗{&关闭区域}, 缩小视窗{&关闭区域};

    // ---- Status strip ----
    forms::PictureBox 说明框{this};
    forms::Image 解说底图{&说明框};
    forms::Label 操纵说明2{&说明框, " 问题解说 "};
    forms::Label 操纵说明1{&说明框, " 问题解说 "};
    forms::Label 进货价{&说明框};

    // ---- The counter's areas (behaviour in the counter's files) ----
    forms::ControlArray<forms::OptionButton> 商品输入方式{this};
    forms::PictureBox 种类清单框{this};
    forms::ControlArray<forms::Image> 种类倒角{this};
    forms::TextBox 条码编号{&种类清单框};
    forms::ListBox 分类清单{&种类清单框};
    forms::PictureBox 图形范围{&种类清单框};
    forms::VScrollBar 上下卷轴{this};
    forms::PictureBox 商品清单框{this};
    forms::ListBox 商品清单{&商品清单框};
    forms::PictureBox 规格清单框{this};
    forms::ListBox 规格清单{&规格清单框};
    forms::PictureBox 出售清单框{this};
    forms::ListBox 出售清单{&出售清单框};
    forms::ControlArray<forms::Image> 规格倒角{this};
    forms::Image 产品图形{this};
    forms::ControlArray<forms::Image> 清单阴影{this};
    forms::PictureBox 限制范围{this};
    forms::PictureBox 出售表格{&限制范围};
    // On the area in front of the table, not on the table: they stay in
    // view while it scrolls.
    forms::Image 清除表格{&限制范围};
    forms::ControlArray<forms::Image> 退换货钮{&限制范围};
    forms::Image 含税选择{this};
    forms::PictureBox 结算框{this};
    forms::ControlArray<forms::OptionButton> 金额切换{&结算框};
    forms::ControlArray<forms::Image> 收费选择{&结算框};
    forms::PictureBox 查询窗{this};
    forms::TextBox 兑点金额{&查询窗};
    forms::PictureBox 数字框{this};
    forms::PictureBox 重新列印窗{this};
    forms::ControlArray<forms::CommandButton> 重新列印{&重新列印窗};
    forms::PictureBox 退换货窗{this};
    forms::PictureBox 出货测试单{this};
    // Close buttons: 0 the window, 1 settlement and member panels, 2 the
    // delivery-note page, 3 the reprint panel, 4 the returns panel.
    forms::ControlArray<forms::Image> 关闭视窗{this};

    // ---- Product entry and the sale table (behaviour in the counter's files) ----
    forms::Shape 文字框{&种类清单框};
    forms::PictureBox 显示区{&图形范围};
    // (0) the template cell; (1), (2), … made at run time, one per picture.
    forms::ControlArray<forms::Image> 图形框{&显示区};
    forms::ControlArray<forms::Image> 名称倒角{&商品清单框};
    forms::Label 清单长度{this};
    forms::Label 出售长度{this};
    forms::VScrollBar 卷轴上下{this};
    // Line k's remove mark, quantity box and deal-price box (k = 0 to 100,
    // made as lines come); the deal-price box's tag is "1" while its amount
    // was typed by hand.
    forms::ControlArray<forms::Label> 移除商品{&出售表格};
    forms::ControlArray<forms::TextBox> 购买量{&出售表格};
    forms::ControlArray<forms::TextBox> 成交价{&出售表格};

    // ---- Pricing, settlement and the member area (behaviour in the counter's files) ----
    // The tax state behind the tax switch 含税选择, and the switch's two
    // pictures: 0 tax off, 1 tax on.
    forms::CheckBox 含税状况{this};
    forms::ControlArray<forms::Image> 税金图{this};
    // The settlement panel 结算框: payment (0 cash, 1 on account) and price
    // mode (0 fixed, 1 member price), each an image pair in view and an
    // option pair behind it, kept in hidden holders of their own so the two
    // pairs and the banknote-set options are three separate groups.
    forms::ControlArray<forms::Image> 结算选择{&结算框};
    forms::PictureBox paymentOptionHolder{&结算框};
    forms::ControlArray<forms::OptionButton> 收费方式{&paymentOptionHolder};
    forms::PictureBox priceModeHolder{&结算框};
    forms::ControlArray<forms::OptionButton> 计算方式{&priceModeHolder};
    // Captions of the panel's rows: 0 count, 1 total, 2 received, 3 change.
    forms::ControlArray<forms::Label> settlementCaptions{&结算框};
    forms::Label 交易数量2{&结算框};
    forms::Label 交易数量{&结算框};
    forms::TextBox 累积金额{&结算框};
    forms::TextBox 实收金额{&结算框};
    forms::TextBox 找零金额{&结算框};
    forms::PictureBox 金额选窗{&结算框};
    forms::PictureBox 台币{&金额选窗};
    forms::PictureBox 人民币{&金额选窗};
    forms::ControlArray<forms::Image> 金额选择TW{&台币};
    forms::ControlArray<forms::Image> 金额选择CN{&人民币};
    // Raised and pressed pictures of each banknote button.
    forms::ControlArray<forms::Image> 台币图凸{this}, 台币图凹{this}, 草币图凸{this}, 草币图凹{this};
    forms::ListBox 月结客户{&结算框};
    // On account: 0 unsettled, 1 settled; 结帐图 holds their chosen pictures.
    forms::ControlArray<forms::Image> 客户结帐{&结算框};
    forms::ControlArray<forms::Image> 结帐图{this};
    // The member area in the panel's lower part, and the three match lists
    // of 查询窗 beside it (entry k of each is the same member).
    forms::Label Label6{&结算框, "新增会员 或 快速查询资料"};
    forms::Label Label4{&结算框, "卡号"};
    forms::Label Label1{&结算框, "姓名"};
    forms::Label Label3{&结算框, "电话"};
    forms::Label Label5{&结算框, "累积消费"};
    forms::TextBox 会员卡号{&结算框};
    forms::TextBox 会员姓名{&结算框};
    forms::TextBox 会员电话{&结算框};
    forms::TextBox 消费金额{&结算框};
    forms::Label 累积点数{&结算框};
    forms::Label 已兑换点{&结算框};
    forms::Label 享有折扣{&结算框};
    forms::Label 打折前金额{&结算框};
    forms::Image 关闭会员1{&结算框}, 关闭会员2{&结算框}, 关闭会员3{&结算框};
    forms::ListBox 会卡清单{&查询窗};
    forms::ListBox 姓名清单{&查询窗};
    forms::ListBox 电话清单{&查询窗};

    // ---- The delivery note and the returns panel (behaviour in the counter's files) ----
    // Measures the note's cells in the table font.
    forms::Label 长度记录{this};
    // The returns panel: period options with their two captions ("读取",
    // "内相同的资料"), the item's recent sales and the pick hint.
    forms::ControlArray<forms::Label> periodCaptions{&退换货窗};
    forms::ControlArray<forms::OptionButton> 近期选项{&退换货窗};
    forms::ListBox 历史清单{&退换货窗};
    forms::Label 点选提示{&退换货窗, "请点选 要退货的资料"};
    // The return area: the picked line (0 barcode, 1 item, 2 quantity,
    // 3 amount), the return quantity and refund with their captions, the
    // kept amount (0) and quantity (1), the price options.
    forms::PictureBox 退货资料区{&退换货窗};
    forms::ControlArray<forms::Label> 退标签{&退货资料区};
    forms::ControlArray<forms::Label> returnCaptions{&退货资料区};
    forms::TextBox 退货数量{&退货资料区, "0"};
    forms::TextBox 退款金额{&退货资料区, "0"};
    forms::ControlArray<forms::Label> 退换标签{&退货资料区};
    forms::ControlArray<forms::OptionButton> 退选价格{&退货资料区};
    // The exchange area: the goods taken instead (0 barcode, 1 item), their
    // quantity and amount with their captions, the price options.
    forms::PictureBox 换货资料区{&退换货窗};
    forms::ControlArray<forms::Label> 换标签{&换货资料区};
    forms::ControlArray<forms::Label> exchangeCaptions{&换货资料区};
    forms::TextBox 换货数量{&换货资料区, "0"};
    forms::TextBox 换款金额{&换货资料区, "0"};
    forms::ControlArray<forms::OptionButton> 换选价格{&换货资料区};
    forms::CommandButton 确定退货{&退换货窗, "确定退货"};
    forms::CommandButton 确定换货{&退换货窗, "确定换货"};
    // Money given back (退还金额 with 归还图) or still to collect (收补金额 with 补收图).
    forms::Label 退还金额{&退换货窗};
    forms::Label 收补金额{&退换货窗};
    forms::Image 归还图{&退换货窗};
    forms::Image 补收图{&退换货窗};

    // ---- Login panel ----
    forms::PictureBox 登入密码窗{this};
    forms::ControlArray<forms::Label> Label2{&登入密码窗};
    forms::TextBox 输入密码{&登入密码窗};
    forms::CommandButton 显示{&登入密码窗, "显示密码"};
    forms::CommandButton ComEND{&登入密码窗, "关闭程式"};

    // ---- Timers ----
    forms::Timer 调整视窗大小{this, 250};
    forms::Timer 读取档案{this, 150};
    forms::Timer 新手提示{this, 300};
    forms::Timer 安全保护{this, 350};
    forms::Timer 库存不足提示{this, 250};
    forms::Timer 切换文字{this, 2500};
    forms::Timer 提示闪烁{this, 200};

    // ---- Window state ----
    std::string loginPassword;           // plain text; "" = no password
    // False until the counter's first data load has ended.  The window
    // shows before that; the keys typed meanwhile reach the window itself,
    // which keeps them for the counter to take once it is ready.
    bool counterReady = false;
    std::vector<int> keysBeforeReady;
    double dragStartX = 0, dragStartY = 0;
    LowStockNotice lowStock;
    int saleLineCount = 0;               // lines of the open sale
    int memberMode = 0;
    int reprintPage = 0;
    // A saved sale stays in the counter for its delivery note and reprints;
    // nothing may settle, save or change it until the counter is cleared.
    bool saleClosed = false;
    // The credit customer the saved sale was booked to ("" for cash).
    std::string savedSaleCustomer;
    std::array<std::array<std::string, 2>, 17> discountTiers{};  // threshold, figure
    int discountTierCount = 0;

    // ---- The current sale: line k of the table at position k ----
    static constexpr int kSaleSlots = 100;
    int currentLine = 0;                 // the line 金额计算 prices
    std::array<std::string, kSaleSlots> saleLineBarcodes, saleLineCategories, saleLineNames,
        saleLineSpecs;
    std::array<Currency, kSaleSlots> saleLineCosts{}, saleLineAmounts{};
    std::array<int, kSaleSlots> saleLineQuantities{};
    std::array<std::string, kSaleSlots> saleLinePictures, saleLineDates;
    std::array<int, kSaleSlots + 1> saleLineCatalogueIndex{};
    // List, member and offer price, multi-piece count and price, tax, cost.
    std::array<std::array<Currency, 7>, kSaleSlots> saleLinePrices{};
    Currency entryUnitPrice;
    int pickedCatalogueIndex = 0;
    // The box the keypad types into: 1 a quantity box, 2 a deal-price box.
    int keypadTarget = 0;
    int keypadRow = 0;
    Currency priceBeforeEdit;

    // ---- The pick list and the picture grid ----
    std::vector<int> pickRows;           // catalogue rows the pick list shows, in catalogue order
    int pickRowCount = 0;
    std::vector<std::size_t> pickColumnWidths;
    std::vector<GridCellKey> gridCells;  // cell n + 1 shows gridCells[n]
    GridMetrics gridSize = gridMetrics("");  // read when the grid is built
    std::string gridSizeSetting;         // the picture-size setting it was built with
    int settlementRequests = 0;          // times 结算方式 was asked for
    // The total before any member discount, set by the settlement.
    Currency saleTotal;
    // A sale on account is booked as not yet settled.
    bool creditUnsettled = false;
    // The line amounts the member discount works from.
    SaleDiscount saleDiscount;
    // The returns panel: what it was opened for (0 return, 1 exchange), the
    // first line's recent sales and the picked one (-1: none).
    int returnsMode = 0;
    SalesHistory salesHistory;
    int selectedHistoryRow = -1;
    long selectedFileLine = -1;

    // The function buttons in their order, with the stems of their pictures.
    struct FunctionButton {
        forms::Image* button;
        forms::Image* normal;
        forms::Image* pressed;
        const char* stem;
        forms::Picture greyed() const;  // the disabled face
    };
    std::array<FunctionButton, 9> functionButtons();

protected:
    void Form_Load() override;

private:
    void createFrameControls();
    void createCounterControls();
    void createLoginPanel();
    void wireEvents();

    // Start-up
    void 调整视窗大小_Timer();
    void 新手提示_Timer();
    void 读取档案_Timer();
    void Form_Click();
    void Form_KeyPress(int& keyAscii);
    // Until the counter is ready the window itself has the keys.
    void keepKeysUntilReady();

    // Frame
    void 缩小视窗_MouseDown(int button, int shift, double x, double y);
    void 缩小视窗_MouseMove(int button, int shift, double x, double y);
    void 缩小视窗_MouseUp(int button, int shift, double x, double y);
    void 放大视窗_MouseDown(int button, int shift, double x, double y);
    void 放大视窗_MouseMove(int button, int shift, double x, double y);
    void 放大视窗_MouseUp(int button, int shift, double x, double y);
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void Form_MouseUp(int button, int shift, double x, double y);

    // Status line
    void 操纵说明1_Change();
    void 库存不足提示_Timer();
    void 切换文字_Timer();
    void 提示闪烁_Timer();
    void 关闭区域_MouseMove(int button, int shift, double x, double y);
    void 关闭视窗_MouseDown(int index, int button, int shift, double x, double y);
    void 关闭视窗_MouseMove(int index, int button, int shift, double x, double y);
    void 关闭视窗_MouseUp(int index, int button, int shift, double x, double y);

    // Navigation
    void wireFunctionButtons();
    void functionButton_MouseDown(int which);
    void functionButton_MouseUp(int which);

    // Login panel and screen lock
    void 输入密码_Change();
    void 显示_Click();
    void ComEND_Click();
    void 登入密码窗_MouseDown(int button, int shift, double x, double y);
    void 登入密码窗_MouseMove(int button, int shift, double x, double y);
    void 安全保护_Timer();
    // Held while the window runs: a second running program is refused.
    forms::SingleInstanceLock instanceLock_;
    // Windows the screen lock hid, shown again when the unlocked start-up
    // step has shown the main window.
    std::vector<forms::Form*> hiddenByLock_;
    // The window's size before the login panel covered it.
    double unlockedWidth_ = 0, unlockedHeight_ = 0;

public:
    // Stops the low-stock notice so the hint line is free (product entry).
    void stopLowStockNotice();
    // Covers the window with the login panel (start-up with a password, Esc).
    void showLoginPanel();
    // Brings back the windows the screen lock hid; when one of them is a
    // function window the main window steps back behind it again.
    void restoreWindowsHiddenByLock();

    // ---- The counter ----
    // Appends catalogue row `row` to the sale as a new line of quantity 1;
    // the caller redraws the table.  The picture grid adds without showing
    // the product's picture.
    void 增加出售商品(int row, bool showPicture = true);
    // Draws the sale table, places each line's controls and refuses a 100th line.
    void 今天出售记录();
    // The table of the open sale drawn in its area as it is now, and its
    // scroll bar; after the window's size or the splitter changed the area.
    void drawSaleTableInArea();
    void fitSaleTableScrollBar();
    // Shows the amount of line currentLine in its deal-price box.
    void 金额计算();
    // Opens the settlement of the sale.
    void 结算方式();
    // Fills the pick list by its tag, and places and shows its panel.
    void 出售排列();
    void 显示出售清单();
    // Sizes and frames the entry panel to the category list, and the
    // product-name and spec panels to their lists.
    void 重排种类框();
    void 重排商品框();
    void 重排规格框();
    // Empties the whole sale (the clear button; after a return or exchange).
    void 清除表格_Click();
    // Sets the amount of line currentLine to the multi-piece amount.
    void 多件优待计算();
    // Refills the member match lists from the member file and clears the member area.
    void 读取会员();
    // Applies the chosen member's points discount to the sale.
    void 打折计算();
    // Saves the sale: member, transaction number, sale lines, catalogue and stock.
    void 储存交易资料();
    // Prints the delivery note of the saved sale (only page reprintPage
    // when that is not 0) and shows the reprint panel, whose close clears
    // the counter.
    void 列印出货单();
    // Reprints page `index` (1 to 6) of the note.
    void 重新列印_Click(int index);
    // Opens the returns panel for a return (0) or an exchange (1).
    void 退换货钮_Click(int index);
    // Appends the matching lines of the month "2025年3月" to the history;
    // false when the reading must stop (the table is full, or the file
    // could not be read).
    bool 载入出售资料(const std::string& monthPrefix);
    // Shows what the refund and the exchange amount leave to give back or
    // to collect.
    void 计算差价();
    // The entry panel, viewport and scroll bar of the picture mode follow the
    // window size and the sale-table area.
    void layOutPictureArea();
    void showTaxSwitch(bool shown);

    // ---- The counter's keypad ----
    // Confirm the typed quantity or deal price of line `row`, as the keypad's
    // OK and the Enter key do.  False when the line refuses it: the box shows
    // the line's stored value again and the keypad stays open.
    bool confirmQuantity(int row);
    bool lineQuantityHeld(int row, double quantity) const;
    bool confirmDealPrice(int row);
    // The 14-key panel on 数字框, typing into the box keypadTarget names.
    std::unique_ptr<CounterKeypad> counterKeypad;

private:
    void createSaleControls();
    void loadLineControls(int count);
    std::string typedPriceFlag(int p) const;
    void wireCounterEvents();
    // Line p of the sale as a whole.
    SaleLine saleLine(int p) const;
    void setSaleLine(int p, const SaleLine& line);
    void showProductPicture(const std::string& pictureFile);
    void takeBackLines(int count);

    // Input modes and the data load
    void selectStoredInputMode();
    void 商品输入方式_Click(int index);
    void 商品输入方式_MouseUp(int index, int button, int shift, double x, double y);
    void 清单阴影_MouseDown(int index, int button, int shift, double x, double y);
    void 清单阴影_MouseMove(int index, int button, int shift, double x, double y);
    void 种类清单框_MouseMove(int button, int shift, double x, double y);

    // Barcode entry
    void 条码编号_KeyPress(int& keyAscii);
    void 条码编号_GotFocus();
    void 条码编号_Change();
    void 条码编号_KeyUp(int& keyCode, int shift);
    void lookUpBarcode();
    // The keys typed before the counter was ready, handled as if typed now.
    void takeKeysTypedBeforeReady();
    void typeIntoBarcodeBox(int keyAscii);
    void productList_KeyPress(int& keyAscii);

    // Category, name and spec lists, the pick list
    void 分类清单_MouseUp(int button, int shift, double x, double y);
    void 商品清单_MouseUp(int button, int shift, double x, double y);
    void 规格清单_MouseUp(int button, int shift, double x, double y);
    void 出售清单_Click();
    void addMeasured(forms::ListBox& list, const std::vector<std::string>& texts);
    void fitPickListPanel();
    void sizeListPanel(forms::PictureBox& panel, forms::ListBox& list, double left,
                       forms::ControlArray<forms::Image>& corners, const char* hint);

    // Picture grid
    void buildPictureGrid();
    void fitPictureScrollBar();
    void unloadPictureGrid();
    void checkPictureGridAfterLoad();
    void 上下卷轴_Change();
    void 图形框_Click(int index);

    // Sale table
    void drawSaleTable();
    void placeLineControls(const std::array<double, 6>& widest, const SaleTableColumns& columns);
    void hideLineControls();
    // Every line emptied with its controls hidden and its flag "0"; no sale.
    void resetSaleLines();
    // The saved sale kept for its delivery note, its boxes read-only.
    void closeSavedSale();
    // The credit customer the delivery note names.
    std::string noteCustomer() const;
    // The reprint panel hidden with its page buttons, no page chosen.
    void closeReprintPanel();
    void 移除商品_Click(int index);
    void 清除表格_MouseMove(int button, int shift, double x, double y);
    void 清除表格_MouseDown(int button, int shift, double x, double y);
    void 清除表格_MouseUp(int button, int shift, double x, double y);
    void 卷轴上下_Change();
    void saleTable_MouseDown(int button);
    // Where keys go while the counter waits for a product.
    void focusInputMode();
    void saleTable_MouseMove();
    void Form_KeyDown(int& keyCode, int shift);

    // Pricing
    void 计算方式_Click(int index);
    void 含税状况_Click();
    void 含税选择_Click();
    void openMemberArea();
    void resetPricingChoices();
    // Quantity and deal-price boxes
    void 购买量_KeyPress(int index, int& keyAscii);
    void 购买量_KeyUp(int index, int& keyCode, int shift);
    void 购买量_LostFocus(int index);
    void 成交价_KeyPress(int index, int& keyAscii);
    void 成交价_KeyUp(int index, int& keyCode, int shift);
    void 成交价_LostFocus(int index);
    void putBackUnconfirmedFigure();
    // The line takes the figure its box shows, when it holds it; otherwise it
    // keeps the one from before the box's edit.
    void takeQuantityFromBox(int index);
    void takeAmountFromBox(int index);
    void 成交价_MouseMove(int index, int button, int shift, double x, double y);
    void widenDealPriceBox(int index);
    // Settlement panel
    void createSettlementControls();
    void createMemberControls();
    void wireSettlementEvents();
    void wireMemberEvents();
    void showSettlementPanel();
    void frameSettlementPanel(double height);
    void computeChange();
    void 结算框_MouseDown(int button, int shift, double x, double y);
    void 结算框_MouseMove(int button, int shift, double x, double y);
    void 收费选择_Click(int index);
    void 收费选择_MouseMove(int index, int button, int shift, double x, double y);
    void 收费方式_Click(int index);
    void 结算选择_Click(int index);
    void 结算选择_MouseMove(int index, int button, int shift, double x, double y);
    void 金额切换_Click(int index);
    void banknote_MouseUp(BanknoteSet set, int index);
    void 实收金额_KeyPress(int& keyAscii);
    void 月结客户_DblClick();
    void 月结客户_KeyPress(int& keyAscii);
    void 客户结帐_Click(int index);
    // Member area
    void memberBox_KeyUp(forms::TextBox& box, forms::ListBox& list);
    void chooseMember(forms::ListBox& list);
    void 会员卡号_KeyPress(int& keyAscii);
    void 会员姓名_KeyPress(int& keyAscii);
    void 会员电话_KeyPress(int& keyAscii);
    void 关闭会员3_MouseMove(int button, int shift, double x, double y);
    void fitDiscountLabels();
    void dropDiscount();
    void clearMemberChoice();
    bool memberChosen() const;
    // Sizes the match lists to their widest entries and places their panel
    // left of the settlement panel.
    void placeMemberPanel();
    // Saving
    void finishFailedSave(bool somethingWritten);
    bool saveMemberOfSale(const std::string& memberName, std::string& registrationDate);
    void deductSoldLines();

    // The delivery note
    void createDeliveryNoteControls();
    void wireDeliveryNoteEvents();
    bool printNotePages(const std::vector<int>& layoutRows);
    void 重新列印窗_MouseDown(int button, int shift, double x, double y);
    void 重新列印窗_MouseMove(int button, int shift, double x, double y);

    // Returns and exchanges
    void createReturnsControls();
    void wireReturnsEvents();
    void buildSalesHistory();
    void fillHistoryList();
    void resetReturnArea(const char* keptSuffix);
    void showReturnedItem(const std::string& caption);
    void setPriceOptions(forms::ControlArray<forms::OptionButton>& options, int line);
    std::optional<Currency> chosenPrice(forms::ControlArray<forms::OptionButton>& options);
    HistoryItem historyItem();
    void showKeptAmounts();
    bool pickedLineAllowsConfirm();
    bool confirmationFilesExist();
    void finishReturnOrExchange(const char* completion);
    void 退换货钮_MouseDown(int index, int button, int shift, double x, double y);
    void 退换货钮_MouseUp(int index, int button, int shift, double x, double y);
    void 近期选项_MouseUp(int index, int button, int shift, double x, double y);
    void 历史清单_MouseUp(int button, int shift, double x, double y);
    void 历史清单_MouseMove(int button, int shift, double x, double y);
    void 退换货窗_MouseMove(int button, int shift, double x, double y);
    void 退货数量_KeyPress(int& keyAscii);
    void 换货数量_KeyPress(int& keyAscii);
    void 退款金额_KeyPress(int& keyAscii);
    void 换款金额_KeyPress(int& keyAscii);
    void 退货数量_KeyUp(int& keyCode, int shift);
    void 退款金额_KeyUp(int& keyCode, int shift);
    void 换货数量_KeyUp(int& keyCode, int shift);
    void 退选价格_MouseUp(int index, int button, int shift, double x, double y);
    void 换选价格_MouseUp(int index, int button, int shift, double x, double y);
    void 确定退货_Click();
    void 确定换货_Click();

    // The counter's keypad
    void createCounterKeypad();
    void 购买量_Click(int index);
    void 成交价_Click(int index);
    void 购买量_GotFocus(int index);
    void 成交价_GotFocus(int index);
    void openKeypadOn(int target, int row, const forms::TextBox& box);
    void placeKeypadBeside(int row, const forms::TextBox& box);
    // The box the keypad types into, while it shows.
    forms::TextBox* keypadBoxShown();
    // After the table was drawn again, scrolled or moved: the keypad stands
    // beside its box again, or closes when the box is out of view.
    void keepKeypadBesideItsBox();
    KeypadSurroundings keypadSurroundings(int row, const forms::TextBox& box) const;
};

}  // namespace tallyro

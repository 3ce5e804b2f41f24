// The print layout designer, built into two host windows: the catalogue
// window lays out the counter's delivery note with it, the month-end window
// the statement.  It makes its controls in the host window under their own
// names: the viewport `列印范围` with the settings bar `纸张设定窗` (the tool
// strip, the text panel, the table switches and the pop-out panels), the
// sheet `列印纸张` at full paper size with its 37 text labels, the colour
// palette, the delivery note's column panel and the two scroll bars.  What
// differs between the hosts is answered by its DesignerPolicy.
//
// The behaviour is in the files named after each concern:
// layout_designer_paper (paper, placing the sheet, scrolling, the slide of
// the pop-out panels), layout_designer_labels (selecting, dragging and
// editing labels, the palette), layout_designer_strip (the tool strip and
// its picture) and layout_designer_switches (the table switches, the
// column ticks, the selection marker and the font list).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "printing/designer_rules.h"

namespace tallyro {

// The answers of one host to the points where the two designers differ.
struct DesignerPolicy {
    // The delivery note (catalogue window) or the statement (month-end).
    bool deliveryNote = true;
    // Layout slots 7 to 12 for the delivery note, 1 to 6 for the statement,
    // remembered in printMemory element 0 or 1.
    int firstSlot = 7;
    int memoryElement = 0;

    // ---- Paper and canvas ----
    // While it answers true the paper step and the column ticks do nothing
    // (the catalogue window putting its stored settings into the controls).
    std::function<bool()> hostLoading;
    // The paper step sizes the viewport from the window (statement).
    bool viewportFollowsWindow = false;
    // Shown scroll bars narrow and shorten the viewport (statement).
    bool barsNarrowViewport = false;
    double verticalBarTop = 0, horizontalBarLeft = 45;
    // The vertical bar moves the sheet also while the settings bar is hidden.
    bool scrollsWithoutSettingsBar = false;

    // ---- Labels ----
    // F1's text in the statement: the customer being viewed.
    std::function<std::string()> customerName;
    std::string hotkeyHint;
    // A move over the text panel also clears the colour tool's highlight.
    bool textPanelClearsColourHover = false;
    double paletteLeft = 8040, paletteTop = 600;

    // ---- Copies ----
    // The delivery note keeps its copies box for the counter, which prints
    // each note that many times; the statement's box lives with its window.
    bool keepsCopies = true;

    // ---- Columns ----
    // The delivery note chooses its columns in the column panel; the
    // statement's come from the month-end window's column switches.
    bool hasColumnPanel = true;

    // ---- The statement's table and its pages ----
    // The host's column switches and transaction rows (index from 0,
    // fields 0 to 9 in column order).
    std::function<bool(int column)> statementColumnShown;
    std::function<int()> statementRowCount;
    std::function<std::string(int index, int field)> statementField;
    // The host's page buttons: whether the next page is offered, offering it
    // or not, and starting the paging afresh on page 1.
    std::function<bool()> nextPageOffered;
    std::function<void(bool offered)> offerNextPage;
    std::function<void()> restartPaging;
    // A drag of the table handle sends the statement back to page 1.
    std::function<void()> dragRestartsPaging;
    std::string handleHint = "按住滑鼠左键，托拉表格位置  :  点击滑鼠右键 设定列印项目";
};

struct LaidPage;
struct RuledTable;
struct SheetLabelBox;
struct TableFit;

DesignerPolicy deliveryNotePolicy(std::function<bool()> hostLoading);
DesignerPolicy statementPolicy(std::function<std::string()> customerName);

class LayoutDesigner {
public:
    explicit LayoutDesigner(forms::Form& host);
    LayoutDesigner(const LayoutDesigner&) = delete;
    LayoutDesigner& operator=(const LayoutDesigner&) = delete;

    // Places the controls, draws their pictures and wires their events for
    // the host; the hint box and line are the host window's.
    void setUp(DesignerPolicy policy, forms::PictureBox& hintBox, forms::Label& hintLine);
    const DesignerPolicy& policy() const { return policy_; }

    // ---- Public operations (each host offers them under these names) ----
    // Sizes the sheet from the paper choice, places it, its bottom line and
    // pointer, fits the scroll bars and redraws the preview.
    void 纸张调整();
    // Shows, places and scales the scroll bars for the sheet and viewport.
    void 卷轴状态();
    // The table preview on the sheet (drawn by the table preview's work).
    void 列印预览();
    // The table's rows for the preview and printing: the delivery note's
    // sample rows or the statement's transactions, by the ticked columns.
    void 写入对帐资料();

    // ---- The statement's pages and printing ----
    // Prepares the page that continues after the page shown (pageLastRow);
    // on page 1 the first page again.
    void 写入页面资料(int pageNumber);
    // Page `pageNumber` continues after the last row of the page before.
    void rememberPageStart(int pageNumber);
    int pageStart(int pageNumber) const;
    // Writes printMemory into settings element 17 and the settings file.
    void 储存列印记忆();
    // Prints the whole statement from page 1, or the page shown, with the
    // labels on every page; a printer failure is reported.
    void printStatement(bool shownPageOnly);

    // ---- Steps of the hosts' openings ----
    // Fills the font box once in the host window's life.
    void fillFontList();
    // Enables the load tool when the layout file exists; otherwise tells
    // what has to come first.
    void offerStoredLayouts();
    // Selects the load button of the remembered slot (slots of this host).
    void selectRememberedSlot();
    // Shows the settings bar above the sheet (and moves sheet and pointer
    // down by its height), or hides it and moves them up.
    void showSettingsBar();
    void hideSettingsBar();

    // The selected label's index, -1 for none.
    int selectedLabel() const;

    forms::Form& host_;

    // ---- In the host window ----
    forms::PictureBox 列印范围{&host_};
    forms::VScrollBar 卷轴上下{&host_};
    forms::HScrollBar 卷轴左右{&host_};
    forms::Timer 功能滑出{&host_, 15};

    // ---- In the viewport: the sheet, the pointer, the bar, the panels ----
    forms::PictureBox 列印纸张{&列印范围};
    forms::ControlArray<forms::Label> 标签文字{&列印纸张};
    forms::Line 虚线{&列印纸张};
    forms::Line 列印底线{&列印纸张};
    forms::Image 列印位置{&列印纸张};
    forms::Image 指标{&列印范围};
    forms::PictureBox 显示设定窗{&列印范围};
    forms::Label 显示设定标题{&显示设定窗, "表格 内容显示选项"};
    forms::ControlArray<forms::CheckBox> 列印显项{&显示设定窗};
    forms::Image 关闭列设{&显示设定窗};
    forms::PictureBox 纸张设定窗{&列印范围};
    forms::PictureBox 色彩选项{&列印范围};

    // ---- On the settings bar ----
    forms::ControlArray<forms::OptionButton> 列印方向{&纸张设定窗};
    forms::CheckBox 表格状态{&纸张设定窗};
    forms::CheckBox 备注状态{&纸张设定窗};
    forms::CheckBox 总计状态{&纸张设定窗};
    forms::ControlArray<forms::Label> 设定显字{&纸张设定窗};
    forms::ComboBox 文字大小{&纸张设定窗};
    // Over the caption of the text-size tool while the table is drawn, as
    // the paper gets it, smaller than 文字大小: the size it is drawn at.
    forms::Label 实印大小{&纸张设定窗};
    forms::TextBox 标题距离{&纸张设定窗, "0"};
    forms::TextBox 上下距离{&纸张设定窗, "0"};
    forms::TextBox 左右距离{&纸张设定窗, "0"};
    // Outside the bar's visible part: the selection and the style switches.
    forms::TextBox 点选{&纸张设定窗};
    forms::CheckBox 粗体{&纸张设定窗};
    forms::CheckBox 斜体{&纸张设定窗};
    forms::CheckBox 底线{&纸张设定窗};
    forms::PictureBox 文字选窗{&纸张设定窗};
    forms::PictureBox 选色{&文字选窗};
    forms::ComboBox 字型{&文字选窗};
    forms::ComboBox 大小{&文字选窗};
    forms::TextBox 文字输入区{&文字选窗};
    // Arrays with elements on the bar and on the text panel (declared after
    // both, so that they go first).  The tools 1 to 11 on the bar, 12 to 15
    // on the text panel; 关列印窗 0 on the text panel, 1 at the bar's end.
    forms::ControlArray<forms::Image> 列印功能区{&纸张设定窗};
    forms::ControlArray<forms::Image> 关列印窗{&纸张设定窗};
    forms::Image 无效区{&纸张设定窗};
    forms::PictureBox 纸张选窗{&纸张设定窗};
    forms::ControlArray<forms::Image> 纸张选图{&纸张选窗};
    forms::PictureBox 大小选窗{&纸张设定窗};
    forms::ControlArray<forms::OptionButton> 纸张大小{&大小选窗};
    forms::PictureBox 份数选窗{&纸张设定窗};
    forms::TextBox 列印份数{&份数选窗, "1"};
    forms::ControlArray<forms::CommandButton> 份数按钮{&份数选窗};
    forms::PictureBox 储存选窗{&纸张设定窗};
    forms::ControlArray<forms::OptionButton> 储存选项{&储存选窗};
    forms::PictureBox 读取选窗{&纸张设定窗};
    forms::ControlArray<forms::OptionButton> 读取选项{&读取选窗};

    // Measures a cell's text in the table's regular face.
    forms::Label 长度记录{&列印范围};

    // ---- Designer state ----
    int labelCount = 0;
    StoredPositions labelLeft{};
    StoredPositions labelTop{};
    double dragStartX = 0, dragStartY = 0;

    // ---- The table ----
    // Row 0 the captions of the ticked columns, rows 1 to printRowCount the
    // data; printColCount is the last ticked column (-1: none ticked).
    std::vector<std::vector<std::string>> printTable;
    int printRowCount = 0;
    int printColCount = -1;
    // The page shown or printed: the row whose line takes the captions (0
    // on page 1) and its last row.
    int pageFirstRow = 0;
    int pageLastRow = 0;
    // By page number, the row after which that page continues.
    std::vector<int> pageStartRows = std::vector<int>(101, 0);

private:
    // Controls
    void createCanvas();
    void createSettingsBar();
    void createTextPanel();
    void createPopOutPanels();
    void createColumnPanel();
    void wireEvents();
    void setHint(const std::string& text);
    double barHeightWhenShown() const;

    // Paper and canvas
    void 纸张大小_Click(int index);
    void 列印方向_Click(int index);
    void 卷轴上下_Change();
    void 卷轴左右_Change();
    void 功能滑出_Timer();
    void 纸张设定窗_MouseMove(int button, int shift, double x, double y);
    void 纸张选窗_MouseMove(int button, int shift, double x, double y);
    void 纸张选图_MouseMove(int index, int button, int shift, double x, double y);
    void 纸张选图_MouseDown(int index, int button, int shift, double x, double y);
    void 列印范围_MouseMove(int button, int shift, double x, double y);
    void 列印纸张_MouseMove(int button, int shift, double x, double y);
    void 列印纸张_MouseDown(int button, int shift, double x, double y);
    void sizeSheet();
    void placeVerticalBar();
    // The viewport's width and height that the scroll bars and the hint box
    // leave in view (the delivery note's bars lie over the viewport).
    double shownWidth() const;
    double shownHeight() const;
    // The vertical bar's reach: scrolled to its end, the sheet's foot shows
    // in the viewport's shown height, the sheet starting below the settings
    // bar while that shows.
    void setVerticalReach();
    // The printer's paper and orientation for the paper chosen.
    int printerPaper() const;
    int printerOrientation() const;
    void placeBottomMarks();
    void clearUnchosenOrientationPicture();
    forms::PictureBox* slidingPanel(int tag);

    // Labels
    void 标签文字_MouseDown(int index, int button, int shift, double x, double y);
    void 标签文字_MouseMove(int index, int button, int shift, double x, double y);
    void 标签文字_MouseUp(int index, int button, int shift, double x, double y);
    void 文字输入区_Change();
    void 文字输入区_GotFocus();
    void 文字输入区_KeyPress(int& keyAscii);
    void 文字输入区_KeyUp(int& keyCode, int shift);
    void 文字输入区_MouseMove(int button, int shift, double x, double y);
    void 文字选窗_MouseMove(int button, int shift, double x, double y);
    void 字型_Click();
    void fitFontBox();
    void 大小_Change();
    void 大小_Click();
    void 粗体_Click();
    void 斜体_Click();
    void 底线_Click();
    void 选色_Click();
    void 色彩选项_MouseUp(int button, int shift, double x, double y);
    void applyStyle(forms::CheckBox& style, int tool, const char* pressedPicture);
    forms::Label* selectedSlot();
    void togglePalette();
    void endTextBoxHighlight();

    // Tool strip
    void 列印功能区_MouseMove(int index, int button, int shift, double x, double y);
    void 列印功能区_MouseDown(int index, int button, int shift, double x, double y);
    void createTools();
    void drawSettingsBar();
    void drawTextPanel();
    void openSlidingPanel(forms::PictureBox& panel, int tag);
    void openSlotPanel(forms::PictureBox& panel, forms::ControlArray<forms::OptionButton>& options, int tag);
    void closeSlotPanel(forms::PictureBox& panel);
    void addLabel();
    void deleteLabel();
    void toggleStyle(forms::CheckBox& style);

    // Switches, columns, selection marker
    void 表格状态_Click();
    void 备注状态_Click();
    void 总计状态_Click();
    void 文字大小_Click();
    void 列印显项_Click(int index);
    void 关闭列设_Click();
    void 点选_Change();
    void showSwitchCaption(const forms::CheckBox& tableSwitch, int caption);

    // Gaps, pointer, table handle
    void wireMargins();
    void gapBox_MouseMove(forms::TextBox& box);
    void gapBox_KeyPress(forms::TextBox& box, int& keyAscii);
    void gapBox_KeyUp(forms::TextBox& box);
    void 指标_MouseDown(int button, int shift, double x, double y);
    void 指标_MouseMove(int button, int shift, double x, double y);
    void 指标_MouseUp(int button, int shift, double x, double y);
    void 列印位置_MouseDown(int button, int shift, double x, double y);
    void 列印位置_MouseMove(int button, int shift, double x, double y);
    void 列印位置_MouseUp(int button, int shift, double x, double y);

    // Slots and copies
    void 储存选项_Click(int slot);
    void 读取选项_Click(int slot);
    void 份数按钮_Click(int index);
    void 列印份数_KeyPress(int& keyAscii);
    void 份数按钮_KeyDown(int index, int& keyCode, int shift);
    void closeCopies();
    void 列印份数_Change();
    void createCopies();
    std::string storedLabelText(const forms::Label& label) const;
    std::array<std::string, 17> recordOf(int slot, const forms::Label& label) const;
    int chosenPaper() const;
    void markSlot(int slot);
    void rememberSlot(int slot);
    void applyLabelRecord(const std::array<std::string, 17>& row, forms::Label& label);
    void applyLayoutWideValues(const std::array<std::string, 17>& row);

    // Table
    void createMeasure();
    void fillDeliveryNoteTable();
    void fillStatementRows(int fromRow);
    double tableTextSize() const;
    // The table of the current page at a text size, with its remark column
    // under that caption (none: no remark column), and the size and remark
    // caption it is laid with to fit its paper.
    RuledTable ruledTableAt(double size, const std::optional<std::string>& remarkCaption);
    TableFit fittedTable();
    template <class PageSurface>
    LaidPage layTable(PageSurface& page, const TableFit& fit);
    std::vector<SheetLabelBox> labelBoxes() const;
    void showSizeUsed();
    void printLabels(forms::Printer& out);

    DesignerPolicy policy_;
    // The text size the table was last laid at.
    double sizeUsed_ = 0;
    // The columns of printTable that hold words (names, categories, specs).
    std::vector<int> wordColumns_;
    forms::PictureBox* hintBox_ = nullptr;
    forms::Label* hintLine_ = nullptr;
};

}  // namespace tallyro

// Window lifecycle, control arrays, list boxes and timers.
#include <string>
#include <vector>

#include "platform/forms/focus_watch.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

// Both counters live outside the window because an unloaded instance cannot be asked afterwards
// how often it was loaded or unloaded. CountedForm's handlers raise them and LifecycleTest::SetUp
// sets them back to zero, so a test may compare them with absolute numbers.
int loads = 0;
int unloads = 0;

// Its text and its button make the lifecycle visible: Form_Load writes a known text into the
// field, and the button unloads the window from inside its own Click.
class CountedForm : public Form {
public:
    TextBox field{this};
    CommandButton leave{this, "离开"};
    CountedForm() {
        leave.Move(120, 120, 900, 400);
        // Unload is the last thing the handler does: it runs on a member of the window that is
        // going, so nothing after it may use the captured this.
        leave.Click = [this] { Unload(); };
    }

protected:
    void Form_Load() override {
        ++loads;
        // Written at each load, so a text changed in one instance cannot be mistaken for the state
        // of the next.
        field.setText("loaded");
    }
    void Form_Unload() override { ++unloads; }
};

// A bare window for tests that bring their own controls. The first test never loads it, so it also
// shows that isLoaded answers for each type separately.
class OtherForm : public Form {};

class LifecycleTest : public FormsTest {
protected:
    void SetUp() override {
        // This override hides the base fixture's SetUp, so it has to be called here by hand.
        FormsTest::SetUp();
        loads = unloads = 0;
    }
};

TEST_F(LifecycleTest, OneInstanceLoadedOnFirstUseAndFreshAfterUnload) {
    EXPECT_FALSE(isLoaded<CountedForm>());
    CountedForm& first = the<CountedForm>();
    EXPECT_TRUE(isLoaded<CountedForm>());
    EXPECT_EQ(&the<CountedForm>(), &first);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(first.field.Text(), "loaded");
    EXPECT_FALSE(first.Visible()) << "loaded, not shown";
    // Marks the first instance: had the<CountedForm>() handed it back after the unload, the last
    // check would read "changed" and not "loaded".
    first.field.setText("changed");
    first.Show();
    EXPECT_TRUE(first.Visible());

    // The reference first is not used from here on, as the instance it names has been unloaded.
    first.Unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(isLoaded<CountedForm>());
    EXPECT_FALSE(isLoaded<OtherForm>());
    CountedForm& second = the<CountedForm>();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(second.field.Text(), "loaded");
}

TEST_F(LifecycleTest, AWindowUnloadsItselfFromItsOwnHandler) {
    CountedForm& form = the<CountedForm>();
    form.Show();
    // The click runs leave.Click, which unloads the window owning the button. The checks that
    // follow ask the type and the counter, not the form reference.
    testing::click(form.leave);
    EXPECT_FALSE(isLoaded<CountedForm>());
    EXPECT_EQ(unloads, 1);
}

TEST_F(LifecycleTest, MaximisedWindowTakesTheScreenAndRestores) {
    setScreenPixels(1280, 1024);
    OtherForm& form = the<OtherForm>();
    // The half twip in the width shows that restoring brings back the kept value: 12000.5 is no
    // whole number of 15-twip pixels, so a size rebuilt from pixels would differ.
    form.Move(300, 450, 12000.5, 9000);
    form.setWindowState(WindowState::Maximized);
    EXPECT_EQ(form.Width(), 1280 * 15);
    EXPECT_EQ(form.Height(), 1024 * 15);
    form.setWindowState(WindowState::Normal);
    EXPECT_EQ(form.Width(), 12000.5);
    EXPECT_EQ(form.Left(), 300);
}

TEST_F(LifecycleTest, GeometryReadsBackExactlyAsSet) {
    OtherForm& form = the<OtherForm>();
    Label label(&form);
    // 1567.5 twips are 104.5 pixels, so a position kept in pixels would not read back the same.
    // Halves and quarters are exact in a double, which is why plain equality is enough here.
    label.Move(1567.5, 22.5, 1000.25, 300.75);
    EXPECT_EQ(label.Left(), 1567.5);
    EXPECT_EQ(label.Top(), 22.5);
    EXPECT_EQ(label.Width(), 1000.25);
    EXPECT_EQ(label.Height(), 300.75);
    label.setLeft(label.Left() + 15);
    EXPECT_EQ(label.Left(), 1582.5);
}

TEST_F(LifecycleTest, ZOrderFrontAndBack) {
    OtherForm& form = the<OtherForm>();
    Label a(&form), b(&form);
    // A higher zIndex is nearer the front, and a control made later starts in front of its older
    // siblings.
    EXPECT_LT(a.zIndex(), b.zIndex());
    a.ZOrder(0);
    EXPECT_GT(a.zIndex(), b.zIndex());
    a.ZOrder(1);
    EXPECT_LT(a.zIndex(), b.zIndex());
}

TEST_F(LifecycleTest, AControlKeptInFrontStaysInFrontOfRaisedAndNewSiblings) {
    OtherForm& form = the<OtherForm>();
    PictureBox buttons(&form), panel(&form);
    buttons.keepInFront();
    EXPECT_GT(buttons.zIndex(), panel.zIndex());
    panel.ZOrder(0);
    EXPECT_GT(buttons.zIndex(), panel.zIndex());
    VScrollBar bar(&form);
    EXPECT_GT(buttons.zIndex(), bar.zIndex());
    // Even sending it to the back leaves a kept control in front.
    buttons.ZOrder(1);
    EXPECT_GT(buttons.zIndex(), bar.zIndex());
    Label inside(&panel);
    inside.ZOrder(0);
    EXPECT_GT(buttons.zIndex(), panel.zIndex());
    {
        PictureBox gone(&form);
        // The control is destroyed at the end of this block while still kept in front. Making the
        // next sibling then has to order the kept controls without it.
        gone.keepInFront();
    }
    Label after(&form);
    EXPECT_GT(buttons.zIndex(), after.zIndex()) << "a kept control that is gone is no longer raised";
}

// The window's buttons stay in front of a panel only where they cover
// nothing of it: a panel with a shown control of its own under them (its
// export button, its close button) lies over them, and they come back in
// front when that control goes.  A lock panel kept in front of all stays.
TEST_F(LifecycleTest, AControlKeptInFrontGivesWayToAPanelWithAControlUnderIt) {
    OtherForm& form = the<OtherForm>();
    form.Move(0, 0, 9000, 6000);
    PictureBox buttons(&form), panel(&form), lock(&form);
    // The buttons cover 6000 to 7200 across and 0 to 500 down. The positions below are chosen
    // against this rectangle, and since the panel sits at 0, 0 its inner coordinates are the
    // window's too.
    buttons.Move(6000, 0, 1200, 500);
    buttons.keepInFront();
    panel.Move(0, 0, 9000, 6000);
    Image ownButton(&panel), elsewhere(&panel);
    // Spans 6300 to 6615 across and 120 to 435 down, wholly under the buttons.
    ownButton.Move(6300, 120, 315, 315);
    elsewhere.Move(300, 3000, 315, 315);
    Line rule(&panel);
    // Crosses the buttons' area at 200 down, yet must not count as a control they hide.
    rule.setPoints(0, 200, 9000, 200);
    PictureBox inner(&panel);
    inner.Move(5000, 0, 3000, 1000);
    Image innerButton(&inner);
    // Positions add up through the containers: 5000 + 1500 puts it at 6500 across and 100 down,
    // under the buttons although it is two levels deep.
    innerButton.Move(1500, 100, 300, 300);
    lock.Move(0, 0, 9000, 6000);
    lock.keepInFrontOfAll();

    EXPECT_LT(buttons.zIndex(), panel.zIndex()) << "the panel's own button lies under them";
    EXPECT_GT(lock.zIndex(), panel.zIndex());
    ownButton.setVisible(false);
    EXPECT_LT(buttons.zIndex(), panel.zIndex()) << "the button of a panel inside the panel";
    innerButton.setVisible(false);
    // The inner box itself still spans 5000 to 8000 and is shown, so a container without a shown
    // control under the buttons does not push them back either.
    EXPECT_GT(buttons.zIndex(), panel.zIndex()) << "a line and a control elsewhere hide nothing";
    innerButton.setVisible(true);
    // Moves its button to 1500 across, clear of the buttons. The order follows a move of the
    // container, not just of the control itself.
    inner.Move(0, 0, 3000, 1000);
    EXPECT_GT(buttons.zIndex(), panel.zIndex()) << "moved away from them";
    // Shown again first, so that only the hiding of the panel can explain the buttons coming
    // forward.
    ownButton.setVisible(true);
    panel.setVisible(false);
    EXPECT_GT(buttons.zIndex(), panel.zIndex()) << "a hidden panel";
    panel.setVisible(true);
    EXPECT_LT(buttons.zIndex(), panel.zIndex());
    EXPECT_GT(lock.zIndex(), panel.zIndex()) << "the lock panel lies over all";
    // keepInFrontOfAll is a state of its own and does not set the keptInFront flag.
    EXPECT_FALSE(lock.keptInFront());
    EXPECT_TRUE(buttons.keptInFront());
}

// ---- Control arrays ----

class ArrayForm : public Form {
public:
    // Members are built in the order declared, and cells takes this box as its container, so it
    // must stay above cells.
    PictureBox surface{this};
    ControlArray<Image> cells{&surface};
    ControlArray<Label> rows{this, {1, 2, 5}};  // indexed from 1, with a gap
};

TEST_F(LifecycleTest, ControlArrayWithGapsPassesTheIndex) {
    ArrayForm& form = the<ArrayForm>();
    EXPECT_EQ(form.rows.LBound(), 1);
    EXPECT_EQ(form.rows.UBound(), 5);
    // Count is the number of elements, not UBound - LBound + 1: the bounds 1 and 5 span five
    // indexes, but 3 and 4 have no element.
    EXPECT_EQ(form.rows.Count(), 3);
    EXPECT_FALSE(form.rows.exists(3));
    EXPECT_EQ(form.rows[5].Index(), 5);
    std::vector<int> changed;
    form.rows.Change = [&](int index) { changed.push_back(index); };
    // Setting a caption from code raises the array's Change with the element's own index, so the
    // list records 5 before 1, in the order of the calls.
    form.rows[5].setCaption("五");
    form.rows[1].setCaption("一");
    EXPECT_EQ(changed, (std::vector<int>{5, 1}));
}

TEST_F(LifecycleTest, RuntimeCreatedImageElementCopiesElementZero) {
    ArrayForm& form = the<ArrayForm>();
    // The array starts empty, and element 0 has to exist with its size and Stretch set before
    // Load(1), which copies them.
    Image& model = form.cells.add(0);
    model.Move(120, 120, 1500, 1500);
    model.setStretch(true);
    model.setTag("");
    std::vector<int> clicked;
    form.cells.Click = [&](int index) { clicked.push_back(index); };

    Image& cell = form.cells.Load(1);
    EXPECT_EQ(cell.Index(), 1);
    EXPECT_EQ(cell.Parent(), &form.surface);
    EXPECT_FALSE(cell.Visible()) << "a new element starts hidden";
    EXPECT_TRUE(cell.Stretch());
    EXPECT_EQ(cell.Width(), 1500);
    cell.Move(1375, 120);
    cell.setTag("7");
    cell.setPicture(Picture::filled(PixelSize(10, 10), rgb(255, 0, 0)));
    // The picture is 10 pixels, or 150 twips, wide. The width stays 1500 because Stretch was
    // copied from the model.
    EXPECT_EQ(cell.Width(), 1500) << "a stretched image keeps its size";
    cell.setVisible(true);
    // The cell reaches 2875 across and 1620 down, so its container is made large enough to hold it
    // and the window is shown before the click.
    form.surface.Move(0, 0, 9000, 6000);
    form.Show();
    testing::click(cell);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(form.cells[1].Tag(), "7");

    form.cells.Unload(1);
    EXPECT_FALSE(form.cells.exists(1));
}

// A 4 x 3 pixel, 24-bit bitmap file, all red.
std::string redBitmap() {
    std::string bytes = {'B', 'M'};
    // Writes the lowest byte first, as the bitmap format wants its numbers.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF); };
    // The sizes hang together: a row is 4 x 3 = 12 bytes, already a multiple of four and so
    // without padding, three rows make 36, and 54 bytes of headers bring the file to 90. Another
    // width or height changes all of these.
    put32(90); put32(0); put32(54);                 // file size, reserved, pixel offset
    put32(40); put32(4); put32(3); put16(1); put16(24);  // info header, width, height, planes, bits
    put32(0); put32(36); put32(2835); put32(2835); put32(0); put32(0);
    // The bytes of a pixel run blue, green, red. The length 3 is given because the text starts
    // with zero bytes, at which a plain C string would end.
    for (int pixel = 0; pixel < 12; ++pixel) bytes += std::string("\x00\x00\xff", 3);
    return bytes;
}

TEST_F(LifecycleTest, ImagePicturesFromFilesOtherControlsOrEmptied) {
    OtherForm& form = the<OtherForm>();
    Image a(&form), b(&form);
    folder.writeBytes("\\图形资料\\红.bmp", redBitmap());
    a.setPicture(Picture::fromFile(folder.path() + "\\图形资料\\红.bmp"));
    ASSERT_FALSE(a.Picture().isEmpty());
    EXPECT_EQ(a.Width(), 4 * 15) << "an image that does not stretch takes its picture's size";
    EXPECT_EQ(a.Height(), 3 * 15);
    // pixel() takes twips, so 15, 15 is the second pixel of the second row.
    EXPECT_EQ(a.Picture().pixel(15, 15), rgb(255, 0, 0));
    b.setPicture(a.Picture());
    EXPECT_TRUE(b.Picture().sameAs(a.Picture()));
    a.setPicture(Picture());
    EXPECT_TRUE(a.Picture().isEmpty());
    // A file that is not there gives an empty picture, not an exception.
    EXPECT_TRUE(Picture::fromFile(folder.abs("missing.bmp")).isEmpty());
}

TEST_F(LifecycleTest, AScaledPictureHasTheNewSizeAndTheSameColours) {
    Picture red = Picture::filled(PixelSize(4, 3), rgb(255, 0, 0));
    Picture cell = red.scaled(PixelSize(100, 100));
    EXPECT_EQ(cell.widthPixels(), 100);
    EXPECT_EQ(cell.heightPixels(), 100);
    // 99 x 15 is the last pixel of the hundred, so the colour must reach the far corner.
    EXPECT_EQ(cell.pixel(99 * 15, 99 * 15), rgb(255, 0, 0));
    // scaled() returns a new picture and leaves its source as it was.
    EXPECT_EQ(red.widthPixels(), 4);
    EXPECT_TRUE(red.scaled(PixelSize(4, 3)).sameAs(red));
    Picture shrunk = Picture::filled(PixelSize(400, 300), rgb(0, 0, 255)).scaled(PixelSize(100, 100));
    EXPECT_EQ(shrunk.widthPixels(), 100);
    EXPECT_EQ(shrunk.pixel(50 * 15, 50 * 15), rgb(0, 0, 255));
    EXPECT_TRUE(Picture().scaled(PixelSize(10, 10)).isEmpty());
}

TEST_F(LifecycleTest, ACornerMarkIsAnLAlongTheTopAndLeftEdges) {
    Picture corner = Picture::cornerMark(PixelSize(16, 16), 3, rgb(255, 0, 0));
    EXPECT_EQ(corner.widthPixels(), 16);
    EXPECT_EQ(corner.heightPixels(), 16);
    // The mark is 3 pixels thick, so 2 is the last row or column inside it and 3 the first
    // outside. 0, 8 and 15 test both ends and the middle of each arm.
    for (int along : {0, 8, 15}) {
        EXPECT_EQ(corner.pixel(along * 15, 2 * 15), rgb(255, 0, 0)) << along;
        EXPECT_EQ(corner.pixel(2 * 15, along * 15), rgb(255, 0, 0)) << along;
    }
    EXPECT_NE(corner.pixel(3 * 15, 3 * 15), rgb(255, 0, 0));
    EXPECT_NE(corner.pixel(15 * 15, 15 * 15), rgb(255, 0, 0));
}

// ---- List boxes ----

TEST_F(LifecycleTest, AListLineIsAsTallAsItsFontNeeds) {
    OtherForm& form = the<OtherForm>();
    ListBox list(&form);
    list.setFontName("宋体");
    list.setFontSize(12);
    // Taken while the list is empty: the height comes from the font, so adding an item must not
    // change it.
    const double empty = list.lineHeight();
    list.AddItem("饮料");
    EXPECT_EQ(list.lineHeight(), empty);
    EXPECT_GE(list.lineHeight(), textHeight(list.Font(), "饮料"));
    list.setFontSize(9);
    EXPECT_LT(list.lineHeight(), empty);
}

TEST_F(LifecycleTest, ListBoxTextLookupIgnoresLetterCase) {
    OtherForm& form = the<OtherForm>();
    ListBox list(&form);
    for (const char* item : {"Apple", "banana", "香蕉"}) list.AddItem(item);
    list.setText("BANANA");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Text(), "banana");
    list.setText("香蕉");
    EXPECT_EQ(list.ListIndex(), 2);
    // A text that matches no whole item also drops the earlier choice, so the index goes from 2 to
    // -1.
    list.setText("ban");  // a whole text only
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

TEST_F(LifecycleTest, ListBoxAddingRemovingAndItemData) {
    OtherForm& form = the<OtherForm>();
    ListBox list(&form);
    list.AddItem("row 1");
    // Each insertion at 0 pushes the others down, giving "header", "row 2", "row 1".
    list.AddItem("row 2", 0);
    list.AddItem("header", 0);
    EXPECT_EQ(list.NewIndex(), 0);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), "header");
    EXPECT_EQ(list.List(2), "row 1");
    EXPECT_EQ(list.List(9), "");
    // The number belongs to the item, not the index: "row 1" moves from 2 to 3 when "top" goes in
    // above it, and 32500 moves along.
    list.setItemData(2, 32500);
    list.setListIndex(2);
    list.AddItem("top", 0);
    EXPECT_EQ(list.ListIndex(), 3) << "the chosen item stays chosen when one is inserted above";
    EXPECT_EQ(list.ItemData(3), 32500);
    // Removing the chosen item leaves nothing chosen; the choice does not pass to a neighbour.
    list.RemoveItem(3);
    EXPECT_EQ(list.ListIndex(), -1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    list.setHorizontalExtent(1300);
    EXPECT_EQ(list.horizontalExtent(), 1300);
}

TEST_F(LifecycleTest, ManyItemsAddedAtOnceStandAsAddedOneByOne) {
    OtherForm& form = the<OtherForm>();
    form.Show();
    ListBox list(&form);
    list.Move(0, 0, 2400, 2400);
    list.AddItem("first");
    list.setListIndex(0);
    list.AddItems({"二", "三", "四"});
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(3), "四");
    // After a batch NewIndex names the last item added.
    EXPECT_EQ(list.NewIndex(), 3);
    EXPECT_EQ(list.ListIndex(), 0);
    testing::clickItem(list, 2);
    EXPECT_EQ(list.Text(), "三");

    ListBox sorted(&form);
    sorted.setSorted(true);
    sorted.AddItems({"b", "a", "C"});
    EXPECT_EQ(sorted.List(0), "a");
    // By byte value "C" would come before "a"; ignoring case it comes last.
    EXPECT_EQ(sorted.List(2), "C");
    ComboBox combo(&form);
    combo.AddItems({"x", "y"});
    EXPECT_EQ(combo.ListCount(), 2);
    combo.setText("y");
    EXPECT_EQ(combo.ListIndex(), 1);
}

TEST_F(LifecycleTest, SortedListOrdersIgnoringCase) {
    OtherForm& form = the<OtherForm>();
    ListBox list(&form);
    list.setSorted(true);
    // Sorting overrides the asked position 0. Equal texts keep the order they were added in, so
    // "B" lands behind "b".
    for (const char* item : {"b", "C", "a", "B"}) list.AddItem(item, 0);
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "B", "C"}));
}

// ---- Timers ----

class TimerForm : public Form {
public:
    Timer oneShot{this, 250};
    Timer polling{this, 350};
    std::vector<std::string> ticks;
    TimerForm() {
        // The timer would repeat by itself; switching itself off in its first Tick is what makes
        // it a one-shot.
        oneShot.Tick = [this] {
            ticks.push_back("oneShot");
            oneShot.setEnabled(false);
        };
        polling.Tick = [this] { ticks.push_back("polling"); };
    }
};

TEST_F(LifecycleTest, TimersTickOnTheTestClock) {
    TimerForm& form = the<TimerForm>();
    EXPECT_FALSE(form.oneShot.Enabled()) << "timers start disabled";
    form.oneShot.setEnabled(true);
    form.polling.setEnabled(true);
    clock.advance(249);
    EXPECT_TRUE(form.ticks.empty());
    clock.advance(1);
    EXPECT_EQ(form.ticks, std::vector<std::string>{"oneShot"});
    // The clock now stands at 1250 ms, short of the polling timer's fourth tick at 1400.
    clock.advance(1000);
    EXPECT_EQ(form.ticks, (std::vector<std::string>{"oneShot", "polling", "polling", "polling"}))
        << "the polling timer at 350, 700 and 1050 ms";
}

TEST_F(LifecycleTest, EnablingAPendingOneShotTimerAddsNoSecondTick) {
    TimerForm& form = the<TimerForm>();
    form.oneShot.setEnabled(true);
    clock.advance(100);
    // Enabled again at 100 ms with its tick still due. The clock then runs to 1100 ms, long enough
    // for a second tick to show if one had been added.
    form.oneShot.setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(form.ticks, std::vector<std::string>{"oneShot"});
}

TEST_F(LifecycleTest, TimerFiredDirectlyAndStoppedWithItsWindow) {
    TimerForm& form = the<TimerForm>();
    // fire() runs Tick at once, though the timer is disabled and the clock has not moved.
    form.polling.fire();
    EXPECT_EQ(form.ticks, std::vector<std::string>{"polling"});
    form.polling.setEnabled(true);
    EXPECT_EQ(clock.runningCount(), 1);
    form.Unload();
    // The count is read after settling, so the test asks that the timer has stopped by then, not
    // at the instant Unload returns.
    testing::settle();
    EXPECT_EQ(clock.runningCount(), 0);
}

// A window still loaded when the program ends is destroyed with the other
// program-wide objects, after what watches its focus was first used: its
// going must find the watch still there.
class WatchedForm : public Form {
public:
    TextBox field{this};
};

TEST_F(LifecycleTest, AWindowWithAFocusWatchStillLoadedAtExitEndsTheProgramCleanly) {
    // The threadsafe style runs the statement in a freshly started process, so the exit and its
    // clean-up do not touch the test program itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WatchedForm& window = the<WatchedForm>();
            watchFocusMoves(window, [] {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tallyro::forms

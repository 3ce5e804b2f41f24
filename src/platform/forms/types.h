// Plain value types of the forms layer: colours, fonts, key and mouse codes,
// and the small enumerations of control properties.  No Qt here.
#pragma once

#include <cstdint>
#include <string>

namespace tallyro::forms {

// ---- Colours ----------------------------------------------------------------

// A colour as the program stores it: red + green * 256 + blue * 65536.  A
// system colour is 0x80000000 plus the system colour index (18 = button text).
using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr Color systemColor(int index) { return 0x80000000u | static_cast<Color>(index); }
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

inline constexpr Color kScrollBarColor = systemColor(0);
inline constexpr Color kDesktopColor = systemColor(1);
inline constexpr Color kWindowBackground = systemColor(5);
inline constexpr Color kWindowText = systemColor(8);
inline constexpr Color kHighlight = systemColor(13);
inline constexpr Color kHighlightText = systemColor(14);
inline constexpr Color kButtonFace = systemColor(15);
inline constexpr Color kButtonShadow = systemColor(16);
inline constexpr Color kGrayText = systemColor(17);
inline constexpr Color kButtonText = systemColor(18);
inline constexpr Color kInfoText = systemColor(23);
inline constexpr Color kInfoBackground = systemColor(24);

// The RGB value a colour shows as (system colours by a fixed table, so that
// drawings read the same on every machine).
Color resolveColor(Color color);

// ---- Fonts ------------------------------------------------------------------

// A font as the windows name it.  The name is a Windows face name ("宋体");
// it is mapped to an installed face only when text is measured or drawn.
struct Font {
    std::string name = "宋体";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// ---- Mouse and keyboard -----------------------------------------------------

// Mouse button mask of mouse events.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Shift state mask of mouse and key events.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Key codes of KeyDown and KeyUp (Windows virtual keys).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // '0' .. '9' are 48 .. 57
inline constexpr int A = 65;       // 'A' .. 'Z' are 65 .. 90
inline constexpr int Numpad0 = 96; // numeric keypad 0 .. 9 are 96 .. 105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;     // F1 .. F12 are 112 .. 123
}  // namespace key

// ---- Property enumerations --------------------------------------------------

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
// How a line or an outline is stroked (also the Line control's BorderStyle).
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };

// Mouse pointer shapes, numbered as the windows set them.
namespace pointer {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Cross = 2;
inline constexpr int IBeam = 3;
inline constexpr int SizeAll = 5;
inline constexpr int SizeNESW = 6;
inline constexpr int SizeNS = 7;
inline constexpr int SizeNWSE = 8;
inline constexpr int SizeWE = 9;
inline constexpr int UpArrow = 10;
inline constexpr int Hourglass = 11;
inline constexpr int NoDrop = 12;
inline constexpr int ArrowHourglass = 13;
inline constexpr int ArrowQuestion = 14;
inline constexpr int Hand = 99;  // the "custom" pointer: a pointing hand here
}  // namespace pointer

// Twips per pixel of the screen drawing.
inline constexpr double kTwipsPerPixel = 15.0;

// ---- Pixel sizes --------------------------------------------------------------

// The size of a picture in screen pixels.  Every other length of the layer
// is twips, 15 to the pixel: a size in twips becomes a pixel size only
// through fromTwips(), and a pixel size is written out as one, never as two
// bare numbers, so that a control's twips cannot pass for a picture's pixels.
class PixelSize {
public:
    constexpr explicit PixelSize(int widthPixels, int heightPixels) : width_(widthPixels), height_(heightPixels) {}
    // The pixels a control of that size in twips is drawn with (rounded as
    // the drawing rounds them).
    static constexpr PixelSize fromTwips(double widthTwips, double heightTwips) {
        return PixelSize(pixelsOf(widthTwips), pixelsOf(heightTwips));
    }

    constexpr int width() const { return width_; }
    constexpr int height() const { return height_; }
    constexpr long long area() const { return static_cast<long long>(width_) * height_; }
    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;

private:
    static constexpr int pixelsOf(double twips) {
        return twips <= 0 ? 0 : static_cast<int>(twips / kTwipsPerPixel + 0.5);
    }
    int width_;
    int height_;
};

}  // namespace tallyro::forms

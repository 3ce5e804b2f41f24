// A picture: an image held by value (shared, copy on write), loaded from a
// file, taken from another control or drawn by the picture store.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/types.h"

namespace tallyro::forms {

namespace detail { struct PictureData; }

class Picture {
public:
    Picture();  // the empty picture
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    // Loads a BMP, JPG, GIF or PNG file; backslashes are taken as separators.
    // An unreadable file gives the empty picture.
    static Picture fromFile(std::string_view path);
    // A picture of one colour (a panel's face, shown stretched, or a test's).
    static Picture filled(PixelSize size, Color color);
    // A corner mark: an L of one colour along the top and left edges,
    // `thicknessPixels` wide, the rest transparent.
    static Picture cornerMark(PixelSize size, int thicknessPixels, Color color);
    // A picture drawn pixel by pixel: row after row from the top left, each
    // an RGB colour; missing pixels are black.
    static Picture fromPixels(PixelSize size, const std::vector<Color>& pixels);

    // A copy scaled to the given size, for a picture shown stretched in a
    // cell of that size: scaled once here rather than at every paint.
    // Enlarging repeats pixels as the screen's stretch does; shrinking is
    // smooth.  The empty picture stays empty.
    Picture scaled(PixelSize size) const;

    // The largest picture (by its pixels) made since the last reset: made
    // by the routines above, decoded from a file, a button face drawn by the
    // picture store, or a face drawn anew at another size.  Tests check with
    // it that no window makes a picture beyond its own size.
    static PixelSize largestMade();
    static void resetLargestMade();

    bool isEmpty() const;
    int widthPixels() const;
    int heightPixels() const;
    PixelSize size() const { return PixelSize(widthPixels(), heightPixels()); }
    double width() const { return widthPixels() * kTwipsPerPixel; }   // twips
    double height() const { return heightPixels() * kTwipsPerPixel; }  // twips
    // The RGB colour of the pixel at (x, y) twips; -1 outside the picture.
    long long pixel(double xTwips, double yTwips) const;

    // Same image data (pictures copied from one another compare equal).
    bool sameAs(const Picture& other) const { return data_ == other.data_; }

    std::shared_ptr<const detail::PictureData> data() const { return data_; }
    explicit Picture(std::shared_ptr<const detail::PictureData> data);

private:
    std::shared_ptr<const detail::PictureData> data_;
};

}  // namespace tallyro::forms

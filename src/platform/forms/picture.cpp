/*
 * Builds images and wraps them in shared, read-only data, so copying a picture copies a pointer
 * and not its pixels. Loading, filling, drawing by pixel and scaling all end in makePicture or
 * makeRedrawablePicture, which also update one process-wide record of the largest size made. A
 * picture that carries a redraw function is drawn afresh for a new size, either as a new picture
 * by scaled or into a cache inside the shared data by imageAt.
 */
#include "platform/forms/picture.h"

#include <QImageReader>

#include <algorithm>

#include "platform/forms/detail/qt_bridge.h"

namespace tallyro::forms {

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;
Picture::Picture(std::shared_ptr<const detail::PictureData> data) : data_(std::move(data)) {}

Picture Picture::fromFile(std::string_view path) {
    QString file = detail::qs(path);
    file.replace('\\', '/');
    QImageReader reader(file);
    // The format is detected from the file's bytes, so a PNG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return Picture();
    return detail::makePicture(std::move(image));
}

Picture Picture::filled(PixelSize size, Color color) {
    QImage image(size.width(), size.height(), QImage::Format_RGB32);
    image.fill(detail::qcolor(color));
    return detail::makePicture(std::move(image));
}

Picture Picture::cornerMark(PixelSize size, int thicknessPixels, Color color) {
    QImage image(size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor ink = detail::qcolor(color);
    // The two arms share the corner: at 5 x 4 pixels and thickness 1, the top row gives 5 inked
    // pixels and the left column 3 more.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (x < thicknessPixels || y < thicknessPixels) image.setPixelColor(x, y, ink);
    return detail::makePicture(std::move(image));
}

Picture Picture::fromPixels(PixelSize size, const std::vector<Color>& pixels) {
    QImage image(size.width(), size.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::size_t width = static_cast<std::size_t>(std::max(0, size.width()));
    // Colours beyond the picture's area are ignored; with too few, the black fill above shows
    // through.
    const std::size_t count = std::min(pixels.size(), static_cast<std::size_t>(std::max(0LL, size.area())));
    for (std::size_t i = 0; i < count; ++i) {
        const Color c = resolveColor(pixels[i]);
        // With a width of 3, entry 4 lands at x = 1, y = 1.
        image.setPixel(static_cast<int>(i % width), static_cast<int>(i / width), qRgb(redOf(c), greenOf(c), blueOf(c)));
    }
    return detail::makePicture(std::move(image));
}

Picture Picture::scaled(PixelSize size) const {
    const int widthPixels = size.width(), heightPixels = size.height();
    if (isEmpty() || widthPixels < 1 || heightPixels < 1) return *this;
    const QImage& image = data_->image;
    if (image.width() == widthPixels && image.height() == heightPixels) return *this;
    // The redraw function is handed on with the caption data, so scaling the result again draws
    // anew instead of resampling pixels.
    if (data_->redraw)
        return detail::makeRedrawablePicture(data_->redraw(QSize(widthPixels, heightPixels)), data_->redraw,
                                             data_->faceCaption, data_->faceCaptionShare);
    // Enlarged as the screen stretches a picture (pixel by pixel); shrunk
    // smoothly, on 32-bit pixels, where smooth scaling is quick.
    if (image.width() <= widthPixels && image.height() <= heightPixels)
        return detail::makePicture(image.scaled(widthPixels, heightPixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Reached when at least one side shrinks, so 100 x 20 to 50 x 40 is smoothed too. The alpha
    // format is chosen only where needed, to keep transparency.
    const QImage::Format fast = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.format() == fast ? image : image.convertToFormat(fast);
    return detail::makePicture(source.scaled(widthPixels, heightPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

namespace {

PixelSize& largest() {
    static PixelSize size(0, 0);
    return size;
}

void noteMade(const QImage& image) {
    const PixelSize made(image.width(), image.height());
    // Compared by area; on a tie the earlier size stays.
    if (made.area() > largest().area()) largest() = made;
}

}  // namespace

PixelSize Picture::largestMade() { return largest(); }
void Picture::resetLargestMade() { largest() = PixelSize(0, 0); }

bool Picture::isEmpty() const { return !data_ || data_->image.isNull(); }
int Picture::widthPixels() const { return isEmpty() ? 0 : data_->image.width(); }
int Picture::heightPixels() const { return isEmpty() ? 0 : data_->image.height(); }

long long Picture::pixel(double xTwips, double yTwips) const {
    if (isEmpty()) return -1;
    int px = static_cast<int>(xTwips / kTwipsPerPixel);
    int py = static_cast<int>(yTwips / kTwipsPerPixel);
    // The sign is tested on the twips because the casts truncate toward zero: a point just left of
    // the picture would otherwise read as column 0.
    if (xTwips < 0 || yTwips < 0 || !data_->image.valid(px, py)) return -1;
    QColor color = data_->image.pixelColor(px, py);
    return rgb(color.red(), color.green(), color.blue());
}

namespace detail {

Picture makePicture(QImage image) {
    // Must come before the move, which leaves `image` without its size.
    noteMade(image);
    auto data = std::make_shared<PictureData>();
    data->image = std::move(image);
    return Picture(std::move(data));
}

Picture makeRedrawablePicture(QImage image, std::function<QImage(QSize)> redraw, std::string faceCaption,
                              double faceCaptionShare) {
    noteMade(image);
    auto data = std::make_shared<PictureData>();
    data->image = std::move(image);
    data->redraw = std::move(redraw);
    data->faceCaption = std::move(faceCaption);
    data->faceCaptionShare = faceCaptionShare;
    return Picture(std::move(data));
}

const QImage& imageAt(const PictureData& data, QSize size) {
    if (!data.redraw || data.image.size() == size || size.isEmpty()) return data.image;
    // Only the last redrawn size is kept, so alternating between two sizes redraws each time. The
    // returned reference is to this cache, and a later call with another size changes the image
    // behind it.
    if (data.redrawn.size() != size) {
        data.redrawn = data.redraw(size);
        noteMade(data.redrawn);
    }
    return data.redrawn;
}

const QImage* imageOf(const Picture& picture) {
    // The pointer is into the shared data, so it holds only while some picture still owns that
    // data.
    return picture.isEmpty() ? nullptr : &picture.data()->image;
}

}  // namespace detail

}  // namespace tallyro::forms

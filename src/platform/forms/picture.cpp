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
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return Picture();
    return detail::makePicture(std::move(image));
}

Picture Picture::filled(int widthPixels, int heightPixels, Color color) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(detail::qcolor(color));
    return detail::makePicture(std::move(image));
}

Picture Picture::cornerMark(int sizePixels, int thicknessPixels, Color color) {
    QImage image(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor ink = detail::qcolor(color);
    for (int y = 0; y < sizePixels; ++y)
        for (int x = 0; x < sizePixels; ++x)
            if (x < thicknessPixels || y < thicknessPixels) image.setPixelColor(x, y, ink);
    return detail::makePicture(std::move(image));
}

Picture Picture::fromPixels(int widthPixels, int heightPixels, const std::vector<Color>& pixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::size_t count = std::min(pixels.size(), static_cast<std::size_t>(widthPixels) * heightPixels);
    for (std::size_t i = 0; i < count; ++i) {
        const Color c = resolveColor(pixels[i]);
        image.setPixel(static_cast<int>(i % widthPixels), static_cast<int>(i / widthPixels),
                       qRgb(redOf(c), greenOf(c), blueOf(c)));
    }
    return detail::makePicture(std::move(image));
}

Picture Picture::scaled(int widthPixels, int heightPixels) const {
    if (isEmpty() || widthPixels < 1 || heightPixels < 1) return *this;
    const QImage& image = data_->image;
    if (image.width() == widthPixels && image.height() == heightPixels) return *this;
    if (data_->redraw)
        return detail::makeRedrawablePicture(data_->redraw(QSize(widthPixels, heightPixels)), data_->redraw);
    // Enlarged as the screen stretches a picture (pixel by pixel); shrunk
    // smoothly, on 32-bit pixels, where smooth scaling is quick.
    if (image.width() <= widthPixels && image.height() <= heightPixels)
        return detail::makePicture(image.scaled(widthPixels, heightPixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QImage::Format fast = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.format() == fast ? image : image.convertToFormat(fast);
    return detail::makePicture(source.scaled(widthPixels, heightPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool Picture::isEmpty() const { return !data_ || data_->image.isNull(); }
int Picture::widthPixels() const { return isEmpty() ? 0 : data_->image.width(); }
int Picture::heightPixels() const { return isEmpty() ? 0 : data_->image.height(); }

long long Picture::pixel(double x, double y) const {
    if (isEmpty()) return -1;
    int px = static_cast<int>(x / kTwipsPerPixel);
    int py = static_cast<int>(y / kTwipsPerPixel);
    if (x < 0 || y < 0 || !data_->image.valid(px, py)) return -1;
    QColor color = data_->image.pixelColor(px, py);
    return rgb(color.red(), color.green(), color.blue());
}

namespace detail {

Picture makePicture(QImage image) {
    auto data = std::make_shared<PictureData>();
    data->image = std::move(image);
    return Picture(std::move(data));
}

Picture makeRedrawablePicture(QImage image, std::function<QImage(QSize)> redraw) {
    auto data = std::make_shared<PictureData>();
    data->image = std::move(image);
    data->redraw = std::move(redraw);
    return Picture(std::move(data));
}

const QImage& imageAt(const PictureData& data, QSize size) {
    if (!data.redraw || data.image.size() == size || size.isEmpty()) return data.image;
    if (data.redrawn.size() != size) data.redrawn = data.redraw(size);
    return data.redrawn;
}

const QImage* imageOf(const Picture& picture) {
    return picture.isEmpty() ? nullptr : &picture.data()->image;
}

}  // namespace detail

}  // namespace tallyro::forms

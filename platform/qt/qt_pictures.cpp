// Reading content pictures with bounds on file and picture size, the doubled one when it fits.

#include "platform/qt/qt_pictures.h"

#include "platform/qt/doubled_picture_path.h"
#include "platform/system/regular_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <string>

namespace platform::inline qt {

namespace {

// The largest picture the content builder draws is the doubled menu picture, 2048 x 1536 at 32
// bits a pixel, 12 MB; a bigger file or picture is not one of ours.
constexpr std::size_t PICTURE_FILE_LIMIT = 32u << 20;
constexpr int PICTURE_SIDE_LIMIT = 8192;

// The picture in the regular file `path`, or a null image when it is missing, not a regular file,
// too large or not a picture.
QImage ReadPicture(const QString& path) {
    std::string bytes;
    if (ReadRegularFile(path.toStdString(), PICTURE_FILE_LIMIT, bytes) != ReadResult::Read) {
        return {};
    }
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > PICTURE_SIDE_LIMIT ||
        size.height() > PICTURE_SIDE_LIMIT) {
        return {};
    }
    return reader.read();
}

} // namespace

ContentPicture LoadContentPicture(const QString& path, double devicePixelsPerDesignPixel) {
    ContentPicture picture;
    picture.image = ReadPicture(path);
    picture.designSize = picture.image.size();
    if (picture.image.isNull() || devicePixelsPerDesignPixel <= 1.0) {
        return picture;
    }
    QImage doubled = ReadPicture(DoubledPicturePath(path));
    if (!doubled.isNull() && doubled.size() == picture.designSize * 2) {
        picture.image = std::move(doubled);
        picture.doubled = true;
    }
    return picture;
}

} // namespace platform::inline qt

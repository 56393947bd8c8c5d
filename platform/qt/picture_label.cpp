// A picture box's widget: its picture read and scaled only when needed, and its hot areas laid
// over it with the focus kept on one that stays.

#include "platform/qt/picture_label.h"

#include "platform/qt/corner_mask.h"
#include "platform/qt/focus_frame.h"
#include "platform/qt/hot_area_widget.h"

#include <QPixmap>
#include <cmath>

namespace platform::inline qt {

PictureLabel::PictureLabel(QWidget* parent, QObject* areaKeys)
    : QLabel(parent), areaKeys_(areaKeys) {}

void PictureLabel::ShowAreas(const std::vector<platform::forms::HotArea>& areas,
                             const std::function<QRect(const platform::forms::HotArea&)>& place) {
    // The focus leaves an area going away the ordinary way, and comes to the first that stays.
    bool focusLost = false;
    while (areas_.size() > areas.size()) {
        if (areas_.back()->hasFocus()) {
            focusLost = true;
            areas_.back()->clearFocus();
        }
        delete areas_.back();
        areas_.pop_back();
    }
    while (areas_.size() < areas.size()) {
        areas_.push_back(new HotAreaWidget(this, static_cast<int>(areas_.size()), areaKeys_));
        areas_.back()->show();
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas_[i]->setGeometry(place(areas[i]));
        areas_[i]->setAccessibleName(QString::fromStdString(areas[i].name));
        areas_[i]->setAccessibleDescription(QString::fromStdString(areas[i].description));
    }
    if (focusLost && !areas_.empty()) {
        areas_.front()->setFocus(Qt::OtherFocusReason);
    }
}

void PictureLabel::ShowPicture(const QString& path, bool maskCorners, const DesignScale& scale,
                               QPointF designCorner) {
    const double ratio = devicePixelRatioF();
    const double density = scale.factor() * ratio;
    const bool doubledWanted = density > 1.0;
    if (path != path_ || doubledWanted != doubledWanted_ || maskCorners != maskCorners_) {
        path_ = path;
        doubledWanted_ = doubledWanted;
        maskCorners_ = maskCorners;
        picture_ = path.isEmpty() ? ContentPicture() : LoadContentPicture(path, density);
        if (maskCorners) {
            // Before scaling, so that the scaled edge blends the drawing into the background.
            picture_.image = WithCornersClear(picture_.image);
        }
        shownDeviceSize_ = QSize();
    }
    if (picture_.image.isNull()) {
        if (!pixmap().isNull()) {
            setPixmap(QPixmap());
        }
        return;
    }
    // The picture's edges land where the forms' pixels at its corners land, as a control's do.
    const QSize size = scale.ToWindow(QRectF(designCorner, QSizeF(picture_.designSize))).size();
    const QSize deviceSize(static_cast<int>(std::lround(size.width() * ratio)),
                           static_cast<int>(std::lround(size.height() * ratio)));
    if (deviceSize == shownDeviceSize_ && ratio == shownRatio_) {
        return;
    }
    shownDeviceSize_ = deviceSize;
    shownRatio_ = ratio;
    QPixmap pixmap = QPixmap::fromImage(
        picture_.image.size() == deviceSize
            ? picture_.image
            : picture_.image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    DrawFocusFrame(*this);
}

} // namespace platform::inline qt

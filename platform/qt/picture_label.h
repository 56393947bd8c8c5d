#pragma once

#include "platform/qt/design_scale.h"
#include "platform/qt/qt_pictures.h"

#include <QLabel>
#include <QString>

namespace platform {

// The widget of a picture box: its picture drawn from the box's top-left corner at the picture's
// design size, scaled with the window, its corners' ground left out when asked (WithCornersClear).
// The picture is read again only when the box names another file, asks otherwise about its corners
// or the window crosses between drawing it from the named and from the doubled file, and scaled
// again only when the size it is drawn at changes.
class PictureLabel : public QLabel {
  public:
    explicit PictureLabel(QWidget* parent);

    // Shows the picture in the file `path` (empty: none) with its top-left corner at `designCorner`
    // in the forms' pixels.
    void ShowPicture(const QString& path, bool maskCorners, const DesignScale& scale,
                     QPointF designCorner);

  private:
    QString path_;
    bool doubledWanted_ = false;
    bool maskCorners_ = false;
    ContentPicture picture_;
    QSize shownDeviceSize_;
    double shownRatio_ = 0.0;
};

} // namespace platform

// The Qt widget that shows a picture box: its picture at the window's scale, and its hot areas.

#pragma once

#include "platform/forms/controls.h"
#include "platform/qt/design_scale.h"
#include "platform/qt/qt_pictures.h"

#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace platform::inline qt {

// The widget of a picture box: its picture drawn from the box's top-left corner at the picture's
// design size, scaled with the window, its corners' ground left out when asked (WithCornersClear).
// The picture is read again only when the box names another file, asks otherwise about its corners
// or the window crosses between drawing it from the named and from the doubled file, and scaled
// again only when the size it is drawn at changes. Its hot areas are widgets of their own
// (HotAreaWidget), whose key and focus events go to `areaKeys`.
class PictureLabel : public QLabel {
  public:
    PictureLabel(QWidget* parent, QObject* areaKeys);

    // Shows the picture in the file `path` (empty: none) with its top-left corner at `designCorner`
    // in the forms' pixels.
    void ShowPicture(const QString& path, bool maskCorners, const DesignScale& scale,
                     QPointF designCorner);
    // Lays a widget over each of `areas`, at the rectangle `place` gives in this label's pixels.
    void ShowAreas(const std::vector<platform::forms::HotArea>& areas,
                   const std::function<QRect(const platform::forms::HotArea&)>& place);

  protected:
    // A picture command holding the keyboard focus is framed.
    void paintEvent(QPaintEvent* event) override;

  private:
    QObject* areaKeys_;
    std::vector<QWidget*> areas_;
    QString path_;
    bool doubledWanted_ = false;
    bool maskCorners_ = false;
    ContentPicture picture_;
    QSize shownDeviceSize_;
    double shownRatio_ = 0.0;
};

} // namespace platform::inline qt

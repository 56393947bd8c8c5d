// One line of a form in the Qt window, stacked among the controls in creation order.

#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/screen.h"
#include "platform/qt/design_scale.h"

#include <QLineF>
#include <QWidget>

namespace platform::inline qt {

// One line of the form, in a widget of its own that covers just the line, so that it lies over
// the controls made before it and under those made after it, as every control does.
class LineWidget : public QWidget {
  public:
    // `scale` is the window's, which the line follows as it changes.
    LineWidget(QWidget* client, const platform::forms::Line& line, const DesignScale& scale,
               const platform::forms::Screen& screen);

    // Covers the line where it now lies and draws it again.
    void Sync();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // The line's end points in pixels of the client area.
    QLineF Ends() const;
    // The pen's width in pixels of the client area; 0 draws one pixel at any scale.
    double PenWidth() const;

    const platform::forms::Line& line_;
    const DesignScale& scale_;
    const platform::forms::Screen& screen_;
};

} // namespace platform::inline qt

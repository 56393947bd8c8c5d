// Brings a control's widget in step with its model: place, state, colours, font and contents.

#include "platform/qt/control_sync.h"

#include "platform/qt/form_placement.h"
#include "platform/qt/model_values.h"
#include "platform/qt/picture_label.h"
#include "platform/qt/tool_tips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform::inline qt {

namespace {

// The control's colours, and its font at its size times the window's scale (a control without a
// size of its own scales the program's font).
void ApplyLook(QWidget& widget, const platform::forms::VisualControl& control, bool opaque,
               double factor) {
    // Back and fore colours go to both the window and base/text roles, so labels and pictures as
    // well as list and edit widgets show them.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(control.BackColor()));
    palette.setColor(QPalette::Base, ToQColor(control.BackColor()));
    palette.setColor(QPalette::WindowText, ToQColor(control.ForeColor()));
    palette.setColor(QPalette::Text, ToQColor(control.ForeColor()));
    widget.setPalette(palette);
    // A label that is not opaque leaves whatever lies beneath it showing through.
    widget.setAutoFillBackground(opaque);
    QFont font = widget.font();
    // With FontSize 0, an application font of 9 points and factor 1.5, the font becomes 13.5
    // points; a font with no point size leaves size at or below 0 and the font unscaled.
    const double size =
        control.FontSize() > 0 ? control.FontSize() : QApplication::font().pointSizeF();
    if (size > 0) {
        font.setPointSizeF(size * factor);
    }
    font.setBold(control.FontBold());
    widget.setFont(font);
}

// A border's width: one pixel, or as many as the scale makes of one.
int BorderPixels(const DesignScale& scale) {
    // Factor 0.4 still gives 1 pixel, factor 2.6 gives 3.
    return std::max(1, static_cast<int>(std::lround(scale.factor())));
}

QFrame::Shape FrameOf(platform::forms::BorderStyle style) {
    return style == platform::forms::BorderStyle::Single ? QFrame::Box : QFrame::NoFrame;
}

// The words of `caption` in rows of `columns`, for a label that sets its words out in a grid.
QString WordRows(const std::string& caption, int columns) {
    // Runs of spaces give no empty words; "a b c d e" in 2 columns gives "a  b", "c  d", "e".
    // `columns` must be above 0, which SyncLabel checks, or `at` never advances.
    const QStringList words = QString::fromStdString(caption).split(' ', Qt::SkipEmptyParts);
    QStringList rows;
    for (qsizetype at = 0; at < words.size(); at += columns) {
        rows.push_back(words.mid(at, columns).join("  "));
    }
    return rows.join('\n');
}

// `font` at its own size when `text` fits `area`, else at the largest size, in half points, that
// does.
QFont FittedFont(QFont font, const QRect& area, const QString& text) {
    constexpr double SMALLEST = 1.0;
    constexpr double STEP = 0.5;
    // Shrinks by half points from the font's own size and stops at the first size that fits, or at
    // 1 point even when nothing fits; a font with no point size is returned unchanged.
    while (font.pointSizeF() - STEP >= SMALLEST) {
        const QRect needed = QFontMetrics(font).boundingRect(area, Qt::AlignCenter, text);
        if (needed.width() <= area.width() && needed.height() <= area.height()) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - STEP);
    }
    return font;
}

void SyncLabel(QLabel& label, const platform::forms::Label& model, const DesignScale& scale) {
    ApplyLook(label, model, model.BackStyle() == platform::forms::BackStyle::Opaque,
              scale.factor());
    label.setAccessibleName(QString::fromStdString(model.AccessibleName()));
    label.setFrameShape(FrameOf(model.BorderStyle()));
    label.setLineWidth(BorderPixels(scale));
    if (model.WordColumns() > 0) {
        const bool centred = model.Alignment() == platform::forms::Alignment::Center;
        // Rows set from a corner keep a border's breadth or two clear of the frame.
        label.setMargin(centred ? 0 : 2 * BorderPixels(scale));
        const QString rows = WordRows(model.Caption(), model.WordColumns());
        label.setText(rows);
        // The margin and text are set first and the geometry before that in SyncControlWidget, so
        // contentsRect is the area the rows really get.
        label.setFont(FittedFont(label.font(), label.contentsRect(), rows));
        // Centred rows are centred both ways; rows set from a corner start at the top.
        label.setAlignment(centred ? Qt::AlignCenter
                           : model.Alignment() == platform::forms::Alignment::Right
                               ? Qt::AlignRight | Qt::AlignTop
                               : Qt::AlignLeft | Qt::AlignTop);
    } else {
        label.setText(QString::fromStdString(model.Caption()));
        Qt::Alignment horizontal =
            model.Alignment() == platform::forms::Alignment::Center  ? Qt::AlignHCenter
            : model.Alignment() == platform::forms::Alignment::Right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
        label.setAlignment(horizontal | Qt::AlignTop);
    }
}

void SyncPictureBox(PictureLabel& picture, const platform::forms::PictureBox& model,
                    const DesignScale& scale, const platform::forms::Screen& screen) {
    ApplyLook(picture, model, true, scale.factor());
    // A named picture is a command: Tab reaches it, and a screen reader says its name.
    const QString name = QString::fromStdString(
        model.AccessibleName().empty() ? model.ToolTipText() : model.AccessibleName());
    picture.setAccessibleName(name);
    picture.setFocusPolicy(name.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setFrameShape(FrameOf(model.BorderStyle()));
    picture.setLineWidth(BorderPixels(scale));
    picture.ShowPicture(PicturePath(model.Picture()), model.MaskCorners(), scale,
                        FormPixels(model.Left(), model.Top(), screen));
    // ClientRect gives window coordinates, so each hot area is moved to the picture's own: a
    // picture at (100, 50) and an area at (110, 60) give (10, 10). This needs the geometry set
    // above.
    const QPoint corner = picture.geometry().topLeft();
    picture.ShowAreas(model.HotAreas(), [&](const platform::forms::HotArea& area) {
        return ClientRect(model.Left() + area.left, model.Top() + area.top, area.width, area.height,
                          scale, screen)
            .translated(-corner);
    });
}

void SyncListBox(QListWidget& list, const platform::forms::ListBox& model,
                 const DesignScale& scale) {
    ApplyLook(list, model, true, scale.factor());
    list.setToolTip(ShownToolTip(model));
    // The rows are rebuilt only when the count or any row's text differs, so an unchanged list is
    // not cleared on every sync.
    bool same = list.count() == model.ListCount();
    for (int row = 0; same && row < model.ListCount(); ++row) {
        same = list.item(row)->text().toStdString() == model.List(row);
    }
    if (!same) {
        list.clear();
        for (const std::string& row : model.rows()) {
            list.addItem(QString::fromStdString(row));
        }
    }
    // Both writes are made only on a difference, so a sync leaves the widget alone when it already
    // matches the model.
    if (list.currentRow() != model.ListIndex()) {
        list.setCurrentRow(model.ListIndex());
    }
    if (list.verticalScrollBar()->value() != model.TopIndex()) {
        list.verticalScrollBar()->setValue(model.TopIndex());
    }
}

void SyncTextBox(QLineEdit& edit, const platform::forms::TextBox& model, const DesignScale& scale) {
    ApplyLook(edit, model, true, scale.factor());
    QString text = QString::fromStdString(model.Text());
    // QLineEdit::setText moves the cursor to the end and clears undo, so it is called only when
    // the text really differs.
    if (edit.text() != text) {
        edit.setText(text);
    }
}

} // namespace

void SyncControlWidget(QWidget& widget, const platform::forms::VisualControl& control,
                       const DesignScale& scale, const platform::forms::Screen& screen) {
    // Geometry comes before the kind-specific step, because fitting a label's font and placing a
    // picture's areas read the widget's size and position.
    widget.setGeometry(ClientRect(control.Left(), control.Top(), control.Width(), control.Height(),
                                  scale, screen));
    widget.setEnabled(control.Enabled());
    widget.setVisible(control.Visible());

    // Each cast relies on the widget having been made to match the control's kind; other kinds get
    // only place, enabled state and visibility.
    switch (control.kind()) {
    case platform::forms::ControlKind::Label:
        SyncLabel(static_cast<QLabel&>(widget), static_cast<const platform::forms::Label&>(control),
                  scale);
        break;
    case platform::forms::ControlKind::PictureBox:
        SyncPictureBox(static_cast<PictureLabel&>(widget),
                       static_cast<const platform::forms::PictureBox&>(control), scale, screen);
        break;
    case platform::forms::ControlKind::ListBox:
        SyncListBox(static_cast<QListWidget&>(widget),
                    static_cast<const platform::forms::ListBox&>(control), scale);
        break;
    case platform::forms::ControlKind::TextBox:
        SyncTextBox(static_cast<QLineEdit&>(widget),
                    static_cast<const platform::forms::TextBox&>(control), scale);
        break;
    default:
        break;
    }
}

void SyncTimer(QTimer& timer, const platform::forms::Timer& model) {
    if (model.Running()) {
        // QTimer::start restarts the countdown, so calling it on every sync would keep putting off
        // the next tick; it is called only when the timer is stopped or its interval changed.
        if (!timer.isActive() || timer.interval() != model.Interval()) {
            timer.start(model.Interval());
        }
    } else {
        timer.stop();
    }
}

} // namespace platform::inline qt

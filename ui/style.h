#pragma once

/*
 * The program's style: the one the desktop or the user chose (Fusion, Breeze, "windows", whatever
 * -style or QT_STYLE_OVERRIDE names), with the program's own edges and focus rings drawn in place of
 * its own. A button, a single-line box and a check box's square get an edge that stands out at 3:1
 * from the window, and a button or a box with the focus a ring over that edge and the two pixels
 * within it, whoever made the control (the program's windows, or the dialogs Qt makes), and however
 * the focus came to it. A check box's caption stands a little nearer its square, to leave room for
 * rings between the boxes of a row. Everything else (captions, lists, scroll bars, sizes) stays the
 * chosen style's. Rings that lie around a control rather than within it are
 * ui/controls.h's.
 */

#include <QProxyStyle>

namespace ui {

class Style : public QProxyStyle
{
    Q_OBJECT

public:
    // Over a new instance of the style of that name.
    explicit Style(const QString &base);

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    QObject *ringOverText; // paints a single-line box's ring over its text
};

// Makes the application's style the program's own, over the style it has now (the desktop's, or the
// one named on the command line or in QT_STYLE_OVERRIDE). Once the application exists, before any
// window is made.
void useOwnStyle();

} // namespace ui

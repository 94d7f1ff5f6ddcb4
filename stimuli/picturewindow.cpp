#include "stimuli/picturewindow.h"

#include "ui/accessibility.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <vector>

namespace {

// One box: its border, its background, and its picture from the inner top-left corner.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    PictureBox(QWidget *parent, const stimuli::PictureLayout &layout, const stimuli::PictureBox &entry)
        : QFrame(parent), layout(layout), entry(entry)
    {
        if (layout.style == stimuli::BoxStyle::Gallery) {
            setFrameStyle(QFrame::Box | QFrame::Plain);
            setLineWidth(1);
            // A gallery box is white, as the window colour normally is, whatever the desktop's colour
            // scheme: on a dark one the cartoons' black outlines would vanish. Its border is black, as
            // the window-frame colour normally is, on a light window; on a dark one, a grey that shows
            // both against the window and between two white boxes.
            QPalette normal = palette();
            normal.setColor(QPalette::Base, Qt::white);
            setPalette(normal);
            setBackgroundRole(QPalette::Base);
            followWindow();
        } else {
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setLineWidth(2);
            setBackgroundRole(QPalette::Window);
        }
        setAutoFillBackground(true);
        // Each picture takes the focus, so that the keyboard, and a screen reader with it, can reach
        // it; a ring shows which one has it.
        setFocusPolicy(Qt::StrongFocus);
        ui::showFocusRing(this, ui::Around::Pictures);
    }

protected:
    // The arrow keys move on to the next picture in reading order, or back, as Tab and Shift+Tab do.
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                focusNextChild();
                return;
            case Qt::Key_Left:
            case Qt::Key_Up:
                focusPreviousChild();
                return;
            default:
                break;
            }
        }
        QFrame::keyPressEvent(event);
    }

    void changeEvent(QEvent *event) override
    {
        QFrame::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && layout.style == stimuli::BoxStyle::Gallery)
            followWindow(); // the desktop's scheme changed
    }

    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // Between whole ratios (150%) the twice-size picture is scaled down, smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), pictureFor(devicePixelRatioF()));
    }

private:
    // The border (drawn in the foreground of a white box) for the window colour around the box.
    void followWindow()
    {
        const QColor border = ui::lineBetween(palette().color(QPalette::Window), Qt::white);
        if (border == drawnBorder)
            return; // set already (setting it again would announce another change)
        drawnBorder = border;
        QPalette bordered = palette();
        bordered.setColor(QPalette::Text, border); // in every state of the window, active or not
        setPalette(bordered);
    }

    // Read when first drawn, and again when the window has moved to a screen that wants the other
    // file. On a screen of more than one device pixel to a pixel the @2x file is drawn, at the
    // same size in pixels, so the box shows the same part of the picture, only sharper.
    // An animated picture is read for its first frame only: it stays still. A chart is read in the
    // language of the texts loaded when it is first drawn.
    const QImage &pictureFor(qreal devicePixelRatio)
    {
        const int scale = devicePixelRatio > 1 ? 2 : 1;
        if (scale != pictureScale) {
            picture = QImage(stimuli::shownPicturePath(layout, entry, scale));
            picture.setDevicePixelRatio(scale);
            pictureScale = scale;
        }
        return picture;
    }

    const stimuli::PictureLayout &layout;
    const stimuli::PictureBox &entry;
    QImage picture;
    int pictureScale = 0; // none read yet
    QColor drawnBorder;   // a gallery box's border, once set
};

} // namespace

PictureWindow::PictureWindow(const stimuli::PictureLayout &layout)
    : StimulusWindow(layout.id, layout.caption, layout.clientWidth, layout.clientHeight)
{
    // A screen reader reads the pictures row by row from the top left, as the prompts name them,
    // whatever order the collages stack them in.
    accessibility::listInReadingOrder(this);
    QList<QRect> places;
    for (std::size_t i = 0; i < layout.count; ++i) {
        const stimuli::PictureBox &entry = layout.boxes[i];
        places.append(
            QRect(ui::twips(entry.left), ui::twips(entry.top), ui::twips(entry.width), ui::twips(entry.height)));
    }
    // Made in that order, so that Tab and the arrow keys take them in it too.
    std::vector<PictureBox *> boxes(layout.count);
    for (int i : accessibility::readingOrder(places)) {
        const stimuli::PictureBox &entry = layout.boxes[i];
        auto *box = new PictureBox(this, layout, entry);
        box->setObjectName(QString::fromLatin1(entry.box));
        accessibility::exposeAsImage(box);
        box->setAccessibleName(QCoreApplication::translate("stimuli", entry.subject));
        if (entry.words)
            box->setAccessibleDescription(QCoreApplication::translate("stimuli", entry.words));
        box->setGeometry(places.at(i));
        boxes[i] = box;
    }
    // Where boxes overlap, the one listed earlier lies on top.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        (*box)->raise();
}

PictureWindow::~PictureWindow() = default;

#include "picturewindow.moc"

#include "stimuli/picturewindow.h"

#include "core/ui.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

namespace {

// One box: its border, its background, and its picture from the inner top-left corner.
class PictureBox : public QFrame
{
public:
    PictureBox(QWidget *parent, stimuli::BoxStyle style, const QImage &picture) : QFrame(parent), picture(picture)
    {
        if (style == stimuli::BoxStyle::Gallery) {
            setFrameStyle(QFrame::Box | QFrame::Plain);
            setLineWidth(1);
            setBackgroundRole(QPalette::Base);
        } else {
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setLineWidth(2);
            setBackgroundRole(QPalette::Window);
        }
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), picture);
    }

private:
    QImage picture;
};

} // namespace

PictureWindow::PictureWindow(const stimuli::PictureLayout &layout)
    : StimulusWindow(layout.id, layout.caption, layout.clientWidth, layout.clientHeight)
{
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < layout.count; ++i) {
        const stimuli::PictureBox &entry = layout.boxes[i];
        // An animated picture is read for its first frame only: it stays still.
        const QImage picture(stimuli::picturePath(layout, entry));
        auto *box = new PictureBox(this, layout.style, picture);
        box->setObjectName(QString::fromLatin1(entry.box));
        box->setAccessibleName(QString::fromLatin1(entry.subject));
        box->setGeometry(ui::twips(entry.left), ui::twips(entry.top), ui::twips(entry.width), ui::twips(entry.height));
        // Where boxes overlap, the one listed earlier lies on top.
        if (previous)
            box->stackUnder(previous);
        previous = box;
    }
}

PictureWindow::~PictureWindow() = default;

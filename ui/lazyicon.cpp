#include "ui/lazyicon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <utility>

namespace lazyicon {
namespace {

class Engine : public QIconEngine
{
public:
    Engine(const QString &pattern, QList<int> sizes) : pattern(pattern), sizes(std::move(sizes))
    {
        std::sort(this->sizes.begin(), this->sizes.end());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (sizes.isEmpty() || size.isEmpty())
            return QPixmap();
        const int file = fileFor(size);
        QPixmap picture = load(file);
        if (fitted(file, size) != picture.size())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (sizes.isEmpty() || size.isEmpty())
            return QSize();
        return fitted(fileFor(size), size);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> list;
        for (int size : sizes)
            list.append(QSize(size, size));
        return list;
    }

    bool isNull() override { return sizes.isEmpty(); }
    QIconEngine *clone() const override { return new Engine(*this); }

private:
    // The smallest file at least as large as asked for, or else the largest.
    int fileFor(const QSize &size) const
    {
        const int wanted = std::max(size.width(), size.height());
        const auto found = std::lower_bound(sizes.cbegin(), sizes.cend(), wanted);
        return found == sizes.cend() ? sizes.last() : *found;
    }

    // A larger file is scaled down to fit; a smaller one is shown as it is.
    static QSize fitted(int file, const QSize &size)
    {
        QSize actual(file, file);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap load(int size) const
    {
        const QString path = pattern.arg(size);
        QPixmap picture;
        if (!QPixmapCache::find(path, &picture)) {
            // Read in the format its name gives. Left to find the format itself, the reader would
            // first ask every picture plugin Qt has whether it reads the file, and so load them all.
            QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
            reader.setAutoDetectImageFormat(false);
            picture = QPixmap::fromImage(reader.read());
            QPixmapCache::insert(path, picture);
        }
        return picture;
    }

    QString pattern;
    QList<int> sizes;
};

} // namespace

QIcon fromFiles(const QString &pattern, std::initializer_list<int> sizes)
{
    return QIcon(new Engine(pattern, QList<int>(sizes)));
}

} // namespace lazyicon

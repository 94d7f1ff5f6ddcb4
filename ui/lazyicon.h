#pragma once

/*
 * An icon made of one file for each size, that reads a file only when a
 * window system or a widget first asks for a picture of about that size.
 * Qt's own QIcon::addFile reads and decodes each file as it is added, so an
 * icon of eight sizes made that way costs milliseconds at start-up and again
 * at every window's opening, for sizes nothing may ever show.
 */

#include <QIcon>
#include <QString>

#include <initializer_list>

namespace lazyicon {

// The icon whose file for each size is pattern.arg(size), for instance ":/icon%1.png". Every
// mode and state shows the same picture.
QIcon fromFiles(const QString &pattern, std::initializer_list<int> sizes);

} // namespace lazyicon

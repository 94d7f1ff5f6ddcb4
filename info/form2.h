#pragma once

/*
 * The Read Me window: the program's guidance, built afresh each time the
 * window opens. The user may type into it; what they type goes with the
 * window.
 */

#include "ui/windows.h"

#include <QWidget>

class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    // Shows the window over the main window, or brings the open one to the front unchanged.
    static void open(windows::Registry &registry, QWidget *mainWindow);
};

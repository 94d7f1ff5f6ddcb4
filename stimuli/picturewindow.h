#pragma once

/*
 * A gallery or chart window: pictures in boxes at fixed places, shown at
 * their own size, still, and cut off at the edges of their boxes. The
 * galleries and the charts differ only in their layout tables.
 */

#include "stimuli/layouts.h"
#include "stimuli/stimuluswindow.h"

class PictureWindow : public StimulusWindow
{
    Q_OBJECT

public:
    explicit PictureWindow(const stimuli::PictureLayout &layout);
    ~PictureWindow() override;
};

#pragma once

/*
 * A word-list window, "Confusion" or "Random Words": one editable box of
 * words to start from. Every opening shows the fixed text afresh; edits go
 * with the window.
 */

#include "stimuli/stimuluswindow.h"

class WordListWindow : public StimulusWindow
{
    Q_OBJECT

public:
    explicit WordListWindow(stimuli::Id id);
    ~WordListWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once

/*
 * What every stimulus window shares: a top-level window of its own with the
 * program's icon, a caption, a fixed client size at the default place, at
 * most one of each kind, and a closing that the check boxes following it hear of.
 */

#include "stimuli/stimuli.h"

#include <QWidget>

class StimulusWindow : public QWidget
{
    Q_OBJECT

public:
    // The caption is marked for translation in the context "stimuli".
    StimulusWindow(stimuli::Id id, const char *caption, int clientWidth, int clientHeight);
    ~StimulusWindow() override;

Q_SIGNALS:
    // The window is closing, whoever closes it.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
};

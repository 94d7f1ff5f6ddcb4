#pragma once

/*
 * The main window: the exercise loop. Each press of the main button records
 * the exercise just finished with its five answers (in the log box and the
 * ideas file), draws the next exercise at random and puts it on show. The
 * window also carries the ideas-file row, the timer and stimulus check boxes,
 * the Read Me button, the Info menu and the hidden workshop entry points.
 */

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <random>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class Form1 : public QMainWindow
{
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // A whole number from Low to High, both included, each equally likely.
    int Rand(int Low, int High);

    // The value Rand returns for one 32-bit value of the generator.
    static int randFrom(std::uint32_t generatorValue, int Low, int High);

    // One minute of the exercise timer has passed.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void startUp();
    void connectControls();

    // Whether an answer box holds text typed since the last press recorded the boxes.
    bool holdsUnrecordedAnswers() const;

    void pressMainButton();
    bool recordExercise();
    void chooseFile();
    void openFile();
    void setTimer();
    void cancelTimer();

    QPlainTextEdit *Text1 = nullptr;      // the exercise on show
    std::array<QLineEdit *, 5> answers{}; // Text2 to Text6
    QLineEdit *Text7 = nullptr;           // the ideas file's path
    QPlainTextEdit *Text8 = nullptr;      // the log
    QCheckBox *Check1 = nullptr;          // problem identification only
    QCheckBox *Check2 = nullptr;          // solution generation only
    QCheckBox *Check3 = nullptr;          // "Set Timer"
    QCheckBox *Check9 = nullptr;          // "Cancel Timer"
    QPushButton *Command1 = nullptr;      // "Start", then "Next Step"
    QTimer *Timer1 = nullptr;

    std::mt19937 generator;
};

#pragma once

#include "Anfitriones.h"

#include <QObject>
#include <QStringList>

// The text copied elsewhere, pasted with Ctrl+V into the focused control.
void pegar(const QString& texto);

// The date box on the host screens given (Anfitriones.h), each table run
// over them; a program per group of hosts runs them side by side with the
// others. Each row finds its host open as the row before left it, put back.
class PruebasCajaFecha : public QObject {
    Q_OBJECT
public:
    explicit PruebasCajaFecha(const QStringList& anfitriones);

protected:
    const QStringList anfitriones_;
    AnfitrionesAbiertos abiertos_;

private slots:
    void init();
    // A row that failed may leave its host anywhere: the next one opens it again.
    void cleanup();
    void cleanupTestCase();

    // The digits typed into a date box are the date it stores, whatever date
    // it showed before (a February one, the 29th of a leap year, the end of
    // a 30-day month, or none after the user erased it); a day that does
    // not exist is refused naming what was typed, and nothing is stored.
    void loTecleadoEsLoGuardado_data();
    void loTecleadoEsLoGuardado();

    // A date typed whole, with slashes, dashes or points or as eight digits,
    // is the date stored, from every state a user finds the box in (a part
    // selected by Tab or by a click, the box emptied, all of it selected,
    // the cursor at its start, a February date held) and whichever part the
    // typing began on; Backspace right after a part filled takes back that
    // figure alone, and a date pasted with Ctrl+V is the date pasted. A year
    // typed alone changes the year selected and nothing else. Keys that
    // name no date, past the year too, are refused as typed, and the date
    // typed whole after the refusal is stored. The box tells no date while
    // it is typed into: one, the date shown, when it is left.
    void fechaEntera_data();
    void fechaEntera();

    // Up and Down step the part selected, as the box shows it, and the page
    // keys and the wheel do the same by ten and by one; a day the new month
    // lacks becomes its last, and 1900 and 2100 are as far as a step goes.
    // A step takes the date at once; a part of one digit left by the save
    // is read with its leading zero, as leaving the box shows it.
    // A box refused at the save (half typed, a day the month lacks, erased,
    // a year out of range) comes back with its faulty part selected, so
    // what the user types next replaces it and the save stores it.
    void pasosYReintentos_data();
    void pasosYReintentos();

    // A date refused at the save, on the desktop: the real message box takes
    // the keyboard and, answered by Enter, Esc or its title bar, the window
    // gets it back with the focus on the box; where the save is a button
    // that takes the focus, the refusal sends it back. Then, on two screens,
    // the other routes back into the box once the message is answered: Tab
    // from the control before it and a click on another part than the
    // faulty one. The next digits replace the faulty part, and the next save
    // stores the date.
    void digitosTrasLaCaja_data();
    void digitosTrasLaCaja();
};

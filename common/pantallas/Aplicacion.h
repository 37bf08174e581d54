#pragma once

#include <QApplication>

// The program's application object. No event handler lets an error of the
// database end the program: one that reaches the event loop (another
// workstation kept the file past the wait) is told to the user, and the
// program goes on. This is the last resort: the toolkit's code it crossed
// skipped its own clean-up, so a handler that reads or writes is connected
// through conAviso (ConAviso.h), which tells the error where it runs.
// Every event it dispatches is one action of the user (Mensajes::Accion),
// which tells a refusal once.
class Aplicacion : public QApplication {
    Q_OBJECT
public:
    Aplicacion(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

signals:
    // An error that reached the last resort, once told: some handler let it
    // cross the toolkit's code.
    void ultimoRecurso(const QString& error);
};

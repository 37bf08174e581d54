#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

// An edit a screen makes in a panel of its own that has its own save button,
// and its own cancel button unless the panel is the whole window (a
// teacher's absence, a line of the signature book, the periods of a
// section). The buttons take the toolbars' keys for those actions
// (Controles::conTecla). From empezar() until the panel or its save button
// is hidden or the button disabled, the panel's boxes showing other than they
// showed then are changes (Enlace::cambiados): its screen asks about them
// before it closes, as about its own (Pantalla::cambiosPendientes), and Yes
// presses the save button; so does any action of the screen outside the
// panel (Guardia), whose No presses the cancel button.
class EdicionEnPanel : public QObject {
    Q_OBJECT
public:
    // cambios names the edit as the question speaks of it ("la inasistencia").
    EdicionEnPanel(QWidget* panel, QAbstractButton* guardar, QAbstractButton* cancelar, const QString& cambios);

    // What the panel's boxes show now is where the edit starts.
    void empezar();
    // The edit's name while it holds changes; empty otherwise.
    QString cambiosPendientes() const;
    // Presses the save button; true once the edit holds no changes (saved,
    // the panel closed), false when the save was refused and said why.
    bool guardarPendientes();
    // The panel with its save and cancel buttons, where the edit is made.
    QList<QWidget*> area() const;
    // Presses the cancel button while the edit holds changes.
    void descartar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The save button shown in the panel and enabled; the panel shown in its
    // window, which need not be shown itself.
    bool abierta() const;

    QWidget* panel_;
    QPointer<QAbstractButton> guardar_;
    QPointer<QAbstractButton> cancelar_;
    QString cambios_;
    QList<Enlace> cajas_;
    Valores alEmpezar_;
};

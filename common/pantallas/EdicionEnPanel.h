#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/EdicionAbierta.h"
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
// showed then are changes (Enlace::cambiados): an edit of its screen
// (Pantalla::dejarActuar), asked about before the screen closes and before
// any action outside its area (Guardia); Yes presses the save button, No
// the cancel button.
class EdicionEnPanel : public QObject, public EdicionAbierta {
    Q_OBJECT
public:
    // cambios names the edit as the question speaks of it ("la inasistencia").
    EdicionEnPanel(QWidget* panel, QAbstractButton* guardar, QAbstractButton* cancelar, const QString& cambios);

    // What the panel's boxes show now is where the edit starts.
    void empezar();
    // The panel's edit stands beside the rest of the window, whose actions
    // leave it alone but for these, which replace it (another book chosen,
    // "Nuevo Libro"): only they, and leaving the window, ask about it.
    void fijarReemplazos(const QList<QWidget*>& reemplazos);
    bool contiene(const QWidget* control) override;

    QString cambiosPendientes() override;
    // Presses the save button; true once the edit holds no changes (saved,
    // the panel closed), false when the save was refused and said why.
    bool guardarPendientes() override;
    // The panel with its save and cancel buttons.
    QList<QWidget*> areaDeEdicion() override;
    // Puts the boxes back as they showed when the edit began and presses
    // the cancel button, while the edit holds changes.
    void descartarPendientes() override;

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
    QList<QPointer<QWidget>> reemplazos_;
    QList<Enlace> cajas_;
    Valores alEmpezar_;
};

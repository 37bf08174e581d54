#pragma once

#include "common/pantallas/Pantalla.h"

#include <functional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

// A screen that runs a 60-tick progress when it is first shown. While the run
// goes on the window cannot close: a close asked for meanwhile happens once
// the run has finished, so no handler ever runs on a destroyed screen.
class PantallaProgreso : public Pantalla {
    Q_OBJECT
public:
    void done(int result) override;
    bool enCurso() const { return corriendo_; }

signals:
    // After each tick, once the label and the bar show it.
    void avanzo(int tick);

protected:
    PantallaProgreso(const QString& nombre, const QString& textoEtiqueta, double puntosEtiqueta,
                     const QString& prefijo, QWidget* parent);

    // Ticks from the bar's minimum to its maximum: the step of the tick, then
    // the label's percentage, pending window events, the bar. False when the
    // screen was destroyed meanwhile.
    bool recorrer(const std::function<void(int)>& paso);
    virtual void ejecutar() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QVBoxLayout* raiz = nullptr;

private:
    void correr();

    QString prefijo_;
    bool activada_ = false;
    bool corriendo_ = false;
    bool cierrePendiente_ = false;
};

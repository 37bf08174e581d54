#include "common/pantallas/CajaFecha.h"

#include "common/Fechas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// Where the day, the month and the year start in "dd/MM/yyyy", and how long
// each is.
constexpr int Inicio[] = {0, 3, 6};
constexpr int Largo[] = {2, 2, 4};
const QString FormatoDia = QStringLiteral("dd/MM/yyyy");

// A day, month and year being typed, each part perhaps not full yet.
bool enCurso(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{0,2}/\\d{0,2}/\\d{0,4}$"));
    return forma.match(texto).hasMatch();
}

int parteEn(const QString& texto, int posicion)
{
    return int(texto.left(posicion).count(QLatin1Char('/')));
}

}

CajaFecha::CajaFecha(const QDate& fecha, QWidget* parent) : QDateEdit(fecha, parent)
{
    setDisplayFormat(FormatoDia);
}

CajaFecha::CajaFecha(QWidget* parent) : CajaFecha(QDate::currentDate(), parent) {}

bool CajaFecha::inexistente() const
{
    // A box showing a month alone has no day to get wrong.
    return displayFormat() == FormatoDia && text() != date().toString(FormatoDia);
}

Controles::Requisito CajaFecha::existe()
{
    return {inexistente(), this, AvisoFechaInexistente(text())};
}

Controles::Requisito CajaFecha::existenEn(QWidget* ventana)
{
    QList<CajaFecha*> cajas = ventana->findChildren<CajaFecha*>();
    if (auto* caja = qobject_cast<CajaFecha*>(ventana))
        cajas.prepend(caja);
    for (CajaFecha* caja : cajas) {
        if (caja->isEnabled() && caja->inexistente())
            return caja->existe();
    }
    return {false, nullptr, QString()};
}

QValidator::State CajaFecha::validate(QString& texto, int& posicion) const
{
    const QString tecleado = texto;
    const QValidator::State estado = QDateEdit::validate(texto, posicion);
    // The base class would move the day to the month's last one, or drop the
    // digits typed after a day the month does not have.
    const bool conservar = FechaInexistente(tecleado) || (estado != QValidator::Acceptable && enCurso(tecleado));
    // The first text a key makes is what was typed; later ones are the base
    // class going back to the date it holds.
    if (tecla_.esperando && tecleado != tecla_.antes) {
        tecla_.esperando = false;
        if (conservar)
            tecla_.tecleado = {tecleado, posicion};
    }
    if (!conservar)
        return estado;
    texto = tecleado;
    return QValidator::Intermediate;
}

void CajaFecha::fixup(QString& texto) const
{
    if (!enCurso(texto))
        QDateEdit::fixup(texto);
}

void CajaFecha::keyPressEvent(QKeyEvent* evento)
{
    tecla_ = {text(), true, {}};
    QDateEdit::keyPressEvent(evento);
    tecla_.esperando = false;
    if (!tecla_.tecleado.texto.isEmpty())
        seguir(tecla_.tecleado.texto, tecla_.tecleado.posicion);
}

bool CajaFecha::focusNextPrevChild(bool siguiente)
{
    const QString tecleado = text();
    const int parte = parteEn(tecleado, lineEdit()->cursorPosition());
    if (!inexistente() || !enCurso(tecleado))
        return QDateEdit::focusNextPrevChild(siguiente);
    // The base class goes by the part it last knew of, not by the cursor.
    if (siguiente ? parte == 2 : parte == 0)
        return QWidget::focusNextPrevChild(siguiente);
    seguir(tecleado, Inicio[siguiente ? parte + 1 : parte - 1]);
    return true;
}

void CajaFecha::focusOutEvent(QFocusEvent* evento)
{
    const bool guardar = inexistente();
    const QString tecleado = text();
    QDateEdit::focusOutEvent(evento);
    // Leaving shows the last date that existed: the box keeps what was typed.
    if (guardar) {
        const QSignalBlocker quieto(lineEdit());
        lineEdit()->setText(tecleado);
    }
}

void CajaFecha::focusInEvent(QFocusEvent* evento)
{
    const bool guardar = inexistente() && enCurso(text());
    const QString tecleado = text();
    QDateEdit::focusInEvent(evento);
    if (guardar && text() != tecleado)
        seguir(tecleado, 0);
}

void CajaFecha::seguir(const QString& texto, int posicion)
{
    // The base class shows the last date that existed whenever the cursor
    // changes part: the text goes back as typed, unheard by the base class,
    // with the next part selected once this one is full.
    const QSignalBlocker quieto(lineEdit());
    lineEdit()->setText(texto);
    const int parte = parteEn(texto, posicion);
    const int largo = int(texto.section(QLatin1Char('/'), parte, parte).size());
    if (parte < 2 && largo == Largo[parte] && posicion == Inicio[parte] + largo)
        lineEdit()->setSelection(Inicio[parte + 1], Largo[parte + 1]);
    else if (posicion == Inicio[parte])
        lineEdit()->setSelection(posicion, largo);
    else
        lineEdit()->setCursorPosition(posicion);
}

#include "common/pantallas/CajaFecha.h"

#include "common/pantallas/MsgBox.h"

#include <QRegularExpression>

CajaFecha::CajaFecha(const QDate& fecha, QWidget* parent) : QDateEdit(fecha, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

CajaFecha::CajaFecha(QWidget* parent) : CajaFecha(QDate::currentDate(), parent) {}

bool CajaFecha::inexistente(const QString& texto) const
{
    static const QRegularExpression completa(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return completa.match(texto).hasMatch() && !QDate::fromString(texto, displayFormat()).isValid();
}

QString CajaFecha::mensaje(const QString& texto) const
{
    return QStringLiteral("La fecha %1 no existe.").arg(texto);
}

Controles::Requisito CajaFecha::existe()
{
    return {inexistente(text()), this, mensaje(text())};
}

QValidator::State CajaFecha::validate(QString& texto, int& posicion) const
{
    const QString tecleado = texto;
    const QValidator::State estado = QDateEdit::validate(texto, posicion);
    // The base class would move the day to the month's last one.
    if (inexistente(tecleado)) {
        texto = tecleado;
        return QValidator::Intermediate;
    }
    return estado;
}

void CajaFecha::fixup(QString& texto) const
{
    if (!inexistente(texto) || avisando_) {
        QDateEdit::fixup(texto);
        return;
    }
    const QString tecleado = texto;
    texto = date().toString(displayFormat());
    avisando_ = true;
    MsgBox(mensaje(tecleado) + QStringLiteral(" La fecha queda en %1.").arg(texto),
           QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
    avisando_ = false;
}

#include "incentivos/CajaMes.h"

#include "common/Fechas.h"
#include "common/pantallas/Iconos.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLocale>
#include <QRegularExpression>

namespace {

QLocale argentina()
{
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}

// A month's name in full, or its first three letters or more ("feb",
// "sept"); "setiembre" as it is also written here.
int mesPorNombre(const QString& palabra)
{
    if (palabra == QLatin1String("setiembre") || palabra == QLatin1String("set"))
        return 9;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString nombre = NombreMes(mes).toLower();
        if (palabra.size() >= 3 && nombre.startsWith(palabra))
            return mes;
    }
    return 0;
}

// The month and year a text names, whatever the year.
std::optional<QDate> mesEscrito(const QString& texto)
{
    static const QRegularExpression numeros(QStringLiteral("^(\\d{1,2})\\s*/\\s*(\\d{4})$"));
    static const QRegularExpression palabras(QStringLiteral("^(\\p{L}+)\\.?\\s*/?\\s*(\\d{4})$"));
    const QString limpio = texto.trimmed().toLower();
    int mes = 0;
    int anio = 0;
    if (const QRegularExpressionMatch m = numeros.match(limpio); m.hasMatch()) {
        mes = m.captured(1).toInt();
        anio = m.captured(2).toInt();
    } else if (const QRegularExpressionMatch m = palabras.match(limpio); m.hasMatch()) {
        mes = mesPorNombre(m.captured(1));
        anio = m.captured(2).toInt();
    }
    const QDate fecha(anio, mes, 1);
    if (mes < 1 || mes > 12 || !fecha.isValid())
        return std::nullopt;
    return fecha;
}

// What the check says of a text that names no month the box takes.
QString aviso(const QString& tecleado)
{
    const QString forma = QStringLiteral("como 02/2026, feb 2026 o febrero 2026.");
    if (tecleado.isEmpty())
        return QStringLiteral("Escriba el mes, ") + forma;
    // The years a date box takes, told as it tells them.
    if (mesEscrito(tecleado))
        return QStringLiteral("El mes %1 no es válido: el año debe estar entre %2 y %3.")
            .arg(tecleado)
            .arg(AnioMinimo)
            .arg(AnioMaximo);
    return QStringLiteral("\"%1\" no es un mes: escríbalo ").arg(tecleado) + forma;
}

}

CajaMes::CajaMes(const QString& formato, QWidget* parent)
    : QLineEdit(parent)
    , formato_(formato)
{
    QAction* abrir = addAction(Iconos::delTema(QStringLiteral("x-office-calendar"), QStyle::SP_ArrowDown),
                               QLineEdit::TrailingPosition);
    abrir->setToolTip(QStringLiteral("Elegir el mes en el calendario"));
    connect(abrir, &QAction::triggered, this, &CajaMes::mostrarCalendario);
    connect(this, &QLineEdit::returnPressed, this, &CajaMes::leer);
    // Sized as the date boxes beside it, not as a stretching text box.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setDate(QDate::currentDate());
}

std::optional<QDate> CajaMes::leerMes(const QString& texto)
{
    const std::optional<QDate> mes = mesEscrito(texto);
    if (!mes || mes->year() < AnioMinimo || mes->year() > AnioMaximo)
        return std::nullopt;
    return mes;
}

QDate CajaMes::date() const
{
    return mes_;
}

void CajaMes::setDate(const QDate& fecha)
{
    if (!fecha.isValid())
        return;
    mes_ = QDate(fecha.year(), fecha.month(), 1);
    setText(argentina().toString(mes_, formato_));
}

Controles::Requisito CajaMes::valido()
{
    leer();
    const QString tecleado = text().trimmed();
    return {!leerMes(tecleado), this, aviso(tecleado)};
}

// A month the text names is taken and shown in words; any other text stays.
void CajaMes::leer()
{
    if (const std::optional<QDate> mes = leerMes(text()))
        setDate(*mes);
}

void CajaMes::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    leer();
}

void CajaMes::mostrarCalendario()
{
    if (!calendario_) {
        calendario_ = new QCalendarWidget(this);
        calendario_->setWindowFlags(Qt::Popup);
        calendario_->setLocale(argentina());
        calendario_->setDateRange(QDate(AnioMinimo, 1, 1), QDate(AnioMaximo, 12, 31));
        connect(calendario_, &QCalendarWidget::clicked, this, [this](const QDate& dia) {
            setDate(dia);
            calendario_->hide();
        });
    }
    leer();
    calendario_->setSelectedDate(mes_);
    calendario_->move(mapToGlobal(rect().bottomLeft()));
    calendario_->show();
}

#include "common/pantallas/CajaFecha.h"

#include "common/Fechas.h"
#include "common/pantallas/FechaOpcional.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// A digit not typed yet.
constexpr QChar Hueco = QLatin1Char('_');

bool esDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A box erased: no digit left, the whole of it to type again.
bool sinDigitos(const QString& texto)
{
    return std::none_of(texto.begin(), texto.end(), esDigito);
}

// The date moved by steps of its day (0), month (1) or year (2). A step past
// the years a date may have stops at the limit; a day the new month lacks
// becomes its last.
QDate avanzar(const QDate& fecha, int parte, int pasos)
{
    const auto unidad = [parte](const QDate& d) -> qint64 {
        if (parte == 0)
            return d.toJulianDay();
        return parte == 1 ? d.year() * 12 + d.month() - 1 : d.year();
    };
    const qint64 desde = unidad(fecha);
    const qint64 hasta =
        std::clamp(desde + pasos, unidad(QDate(AnioMinimo, 1, 1)), unidad(QDate(AnioMaximo, 12, 31)));
    const int n = int(hasta - desde);
    if (parte == 0)
        return fecha.addDays(n);
    return parte == 1 ? fecha.addMonths(n) : fecha.addYears(n);
}

}

CajaFecha::CajaFecha(const QDate& fecha, QWidget* parent) : QDateEdit(fecha, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The base class reads the text again part by part whenever the cursor
    // changes part, bringing back the old date's other parts: the text is
    // read as a whole here instead.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
    lineEdit()->installEventFilter(this);
}

CajaFecha::CajaFecha(QWidget* parent) : CajaFecha(QDate::currentDate(), parent) {}

QList<CajaFecha::Parte> CajaFecha::partes() const
{
    // Day, month and year of "dd/MM/yyyy".
    return {{0, 2}, {3, 2}, {6, 4}};
}

int CajaFecha::donde() const
{
    return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

int CajaFecha::parteEn(int posicion) const
{
    const QList<Parte> lista = partes();
    int parte = 0;
    for (int i = 0; i < lista.size(); ++i) {
        if (lista.at(i).inicio <= posicion)
            parte = i;
    }
    return parte;
}

DiaMesAnio CajaFecha::valores(const QString& texto) const
{
    QList<int> valor;
    for (const Parte& p : partes()) {
        const QString digitos = texto.mid(p.inicio, p.largo);
        valor.append(digitos.contains(Hueco) ? -1 : digitos.toInt());
    }
    return {valor.at(0), valor.at(1), valor.at(2)};
}

bool CajaFecha::enMascara(const QString& texto) const
{
    const QString formato = displayFormat();
    if (texto.size() != formato.size())
        return false;
    QString digitos(formato.size(), QChar());
    for (const Parte& p : partes())
        digitos.replace(p.inicio, p.largo, QString(p.largo, Hueco));
    for (int i = 0; i < texto.size(); ++i) {
        const bool ok = digitos.at(i) == Hueco ? esDigito(texto.at(i)) || texto.at(i) == Hueco
                                               : texto.at(i) == formato.at(i);
        if (!ok)
            return false;
    }
    return true;
}

QDate CajaFecha::fechaDe(const QString& texto) const
{
    if (!enMascara(texto))
        return {};
    const DiaMesAnio f = valores(texto);
    return ParteFallida(f) < 0 ? QDate(f.anio, f.mes, f.dia) : QDate();
}

bool CajaFecha::muestraFecha() const
{
    return text() == date().toString(displayFormat());
}

bool CajaFecha::cambiada() const
{
    return isEnabled() && !muestraFecha();
}

Controles::Requisito CajaFecha::existe()
{
    // A save whose button takes no focus finds the text not taken yet.
    tomar();
    const QString texto = text();
    if (!isEnabled() || muestraFecha()) {
        rechazado_.clear();
        return {false, this, QString()};
    }
    const bool vacia = sinDigitos(texto);
    rechazado_ = texto;
    vuelta_ = fallo();
    if (hasFocus())
        volver();
    if (vacia)
        return {true, this, nombrada(QStringLiteral("Debe colocar la fecha."))};
    return {true, this, nombrada(AvisoFechaRechazada(texto, valores(texto)))};
}

QString CajaFecha::nombrada(const QString& aviso) const
{
    QString leyenda = accessibleName();
    if (auto* opcional = qobject_cast<FechaOpcional*>(parentWidget()); leyenda.isEmpty() && opcional)
        leyenda = opcional->accessibleName();
    if (leyenda.isEmpty())
        return aviso;
    return leyenda + QStringLiteral(": ") + aviso.at(0).toLower() + aviso.mid(1);
}

Controles::Requisito CajaFecha::existenEn(QWidget* ventana)
{
    QList<CajaFecha*> cajas = ventana->findChildren<CajaFecha*>();
    if (auto* caja = qobject_cast<CajaFecha*>(ventana))
        cajas.prepend(caja);
    for (CajaFecha* caja : cajas) {
        const Controles::Requisito r = caja->existe();
        if (r.falta)
            return r;
    }
    return {false, nullptr, QString()};
}

QValidator::State CajaFecha::validate(QString& texto, int& posicion) const
{
    Q_UNUSED(posicion);
    if (!enMascara(texto))
        return QValidator::Invalid;
    return fechaDe(texto).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
}

void CajaFecha::fixup(QString& texto) const
{
    if (!enMascara(texto))
        QDateEdit::fixup(texto);
}

QAbstractSpinBox::StepEnabled CajaFecha::stepEnabled() const
{
    // Steps go from the date shown, which a half-typed or erased text is not.
    if (isReadOnly() || !fechaDe(text()).isValid())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void CajaFecha::stepBy(int pasos)
{
    // The part as the text shows it: the base class steps the one it last selected.
    const int parte = parteEn(donde());
    separadorPasado_ = false;
    tomar();
    setDate(avanzar(date(), parte, pasos));
    elegir(parte);
}

void CajaFecha::keyPressEvent(QKeyEvent* evento)
{
    const QList<Parte> lista = partes();
    const bool separadorPasado = std::exchange(separadorPasado_, false);
    if (isReadOnly() || (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDateEdit::keyPressEvent(evento);
    const QString tecla = evento->text();
    const int parte = parteEn(donde());
    if (tecla.size() == 1 && esDigito(tecla.at(0)))
        return teclear(tecla.at(0));
    if (tecla == QLatin1String("/") || tecla == QLatin1String("-") || tecla == QLatin1String(".")) {
        if (separadorPasado)
            return;
        if (parte + 1 < lista.size())
            cortar(parte);
        completar(parte);
        if (parte + 1 < lista.size())
            elegir(parte + 1);
        return tomar();
    }
    switch (evento->key()) {
    case Qt::Key_Backspace:
        return borrar(true);
    case Qt::Key_Delete:
        return borrar(false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (int i = 0; i < lista.size(); ++i)
            completar(i);
        tomar();
        // The base class would bring back the date held: the text stays and
        // the window's own button takes the key.
        if (!muestraFecha())
            return evento->ignore();
        break;
    default:
        break;
    }
    QDateEdit::keyPressEvent(evento);
}

void CajaFecha::teclear(QChar digito)
{
    QLineEdit* l = lineEdit();
    QString texto = text();
    const int desde = donde();
    const int hasta = desde + int(l->selectedText().size());
    const QList<Parte> lista = partes();
    for (const Parte& p : lista) {
        for (int i = p.inicio; i < p.inicio + p.largo; ++i) {
            if (i >= desde && i < hasta)
                texto[i] = Hueco;
        }
    }
    for (int n = 0; n < lista.size(); ++n) {
        const Parte& p = lista.at(n);
        const int i = qMax(desde, p.inicio);
        if (i >= p.inicio + p.largo)
            continue;
        texto[i] = digito;
        mostrar(texto, i + 1);
        // A full part goes on to the next one, selected to be typed over.
        if (i + 1 == p.inicio + p.largo && n + 1 < lista.size()) {
            elegir(n + 1);
            separadorPasado_ = true;
        }
        // The date is taken once its last digit is typed, or on leaving: not
        // halfway, with the old year still showing.
        if (i + 1 == p.inicio + p.largo && n + 1 == lista.size())
            tomar();
        return;
    }
}

void CajaFecha::borrar(bool haciaAtras)
{
    QLineEdit* l = lineEdit();
    QString texto = text();
    int desde = donde();
    int hasta = desde + int(l->selectedText().size());
    int cursor = desde;
    if (!l->hasSelectedText()) {
        // The digit before the cursor, or the one after it, skipping the slashes.
        const int paso = haciaAtras ? -1 : 1;
        int i = haciaAtras ? desde - 1 : desde;
        while (i >= 0 && i < texto.size() && !esDigito(texto.at(i)) && texto.at(i) != Hueco)
            i += paso;
        if (i < 0 || i >= texto.size())
            return;
        desde = i;
        hasta = i + 1;
        cursor = haciaAtras ? i : cursor;
    }
    for (const Parte& p : partes()) {
        for (int i = qMax(desde, p.inicio); i < qMin(hasta, p.inicio + p.largo); ++i)
            texto[i] = Hueco;
    }
    mostrar(texto, cursor);
}

void CajaFecha::cortar(int parte)
{
    const Parte p = partes().at(parte);
    const int cursor = lineEdit()->cursorPosition();
    if (lineEdit()->hasSelectedText() || cursor <= p.inicio || cursor >= p.inicio + p.largo)
        return;
    QString texto = text();
    for (int i = cursor; i < p.inicio + p.largo; ++i)
        texto[i] = Hueco;
    mostrar(texto, cursor);
}

void CajaFecha::completar(int parte)
{
    const Parte p = partes().at(parte);
    QString texto = text();
    const QString digitos = texto.mid(p.inicio, p.largo).remove(Hueco);
    if (p.largo != 2 || digitos.size() != 1)
        return;
    texto.replace(p.inicio, p.largo, QLatin1Char('0') + digitos);
    mostrar(texto, p.inicio + p.largo);
}

void CajaFecha::elegir(int parte)
{
    const Parte p = partes().at(parte);
    const QSignalBlocker quieto(lineEdit());
    lineEdit()->setSelection(p.inicio, p.largo);
}

void CajaFecha::mostrar(const QString& texto, int cursor)
{
    if (texto == text())
        return lineEdit()->setCursorPosition(cursor);
    {
        // Unheard by the base class, which would read it against the date held.
        const QSignalBlocker quieto(lineEdit());
        lineEdit()->setText(texto);
        lineEdit()->setCursorPosition(cursor);
    }
    emit textoCambiado();
}

void CajaFecha::tomar()
{
    const QDate fecha = fechaDe(text());
    if (muestraFecha() || !fecha.isValid())
        return;
    QLineEdit* l = lineEdit();
    const int inicio = l->selectionStart();
    const int largo = int(l->selectedText().size());
    const int cursor = l->cursorPosition();
    setDate(fecha);
    const QSignalBlocker quieto(l);
    if (largo > 0)
        l->setSelection(inicio, largo);
    else
        l->setCursorPosition(cursor);
}

void CajaFecha::restaurar(const QString& texto)
{
    if (texto == text())
        return;
    const QSignalBlocker quieto(lineEdit());
    lineEdit()->setText(texto);
}

bool CajaFecha::focusNextPrevChild(bool siguiente)
{
    const QList<Parte> lista = partes();
    const int parte = parteEn(donde());
    completar(parte);
    tomar();
    const int otra = siguiente ? parte + 1 : parte - 1;
    if (otra < 0 || otra >= lista.size())
        return QWidget::focusNextPrevChild(siguiente);
    elegir(otra);
    return true;
}

CajaFecha::Parte CajaFecha::fallo() const
{
    const QString texto = text();
    if (sinDigitos(texto))
        return {0, int(texto.size())};
    // The text shown is no date, so some part is at fault.
    return partes().at(std::max(ParteFallida(valores(texto)), 0));
}

bool CajaFecha::rechazoPendiente() const
{
    return !rechazado_.isNull() && text() == rechazado_;
}

void CajaFecha::recordar()
{
    QLineEdit* l = lineEdit();
    vuelta_ = {donde(), int(l->selectedText().size())};
}

void CajaFecha::volver()
{
    const QSignalBlocker quieto(lineEdit());
    if (vuelta_.largo > 0)
        lineEdit()->setSelection(vuelta_.inicio, vuelta_.largo);
    else
        lineEdit()->setCursorPosition(vuelta_.inicio);
}

void CajaFecha::focusOutEvent(QFocusEvent* evento)
{
    separadorPasado_ = false;
    // Before a one-digit part gets its zero, which moves the cursor.
    recordar();
    const QList<Parte> lista = partes();
    for (int i = 0; i < lista.size(); ++i)
        completar(i);
    tomar();
    const QString tecleado = text();
    QDateEdit::focusOutEvent(evento);
    // Leaving shows the date held again: the box keeps what was typed.
    restaurar(tecleado);
    // A message or another window took the keyboard: the text shown again
    // lost the selection the box comes back to.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        volver();
}

void CajaFecha::focusInEvent(QFocusEvent* evento)
{
    const QString tecleado = text();
    QDateEdit::focusInEvent(evento);
    const bool igual = text() == tecleado;
    restaurar(tecleado);
    // Back after a refusal, by whatever route: the faulty part is selected
    // for the next digits to replace it.
    if (rechazoPendiente()) {
        vuelta_ = fallo();
        clicDeVuelta_ = evento->reason() == Qt::MouseFocusReason;
        return volver();
    }
    if (igual)
        return;
    switch (evento->reason()) {
    case Qt::TabFocusReason:
        return elegir(0);
    case Qt::BacktabFocusReason:
        return elegir(int(partes().size()) - 1);
    case Qt::MouseFocusReason:
        // The click places the cursor.
        return;
    default:
        // Back from a message, a refusal or another window: where it was left.
        return volver();
    }
}

bool CajaFecha::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lineEdit() && evento->type() == QEvent::MouseButtonPress)
        separadorPasado_ = false;
    // A click into the text selects the part under it, to be typed over; the
    // click that brings the focus back after a refusal, the faulty part.
    if (objeto == lineEdit() && evento->type() == QEvent::MouseButtonRelease) {
        if (std::exchange(clicDeVuelta_, false) && rechazoPendiente())
            volver();
        else if (!lineEdit()->hasSelectedText())
            elegir(parteEn(lineEdit()->cursorPosition()));
    }
    return QDateEdit::eventFilter(objeto, evento);
}

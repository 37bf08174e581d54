#include "common/pantallas/CajaFecha.h"

#include "common/Fechas.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScopedValueRollback>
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

bool esSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool esMovimiento(int tecla)
{
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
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
    // The user's changes reach the date once the guard let them go: every
    // change of the date held is told.
    connect(this, &QDateEdit::dateChanged, this, &CajaFecha::fechaConfirmada);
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

QString CajaFecha::vacia() const
{
    QString texto = displayFormat();
    for (const Parte& p : partes())
        texto.replace(p.inicio, p.largo, QString(p.largo, Hueco));
    return texto;
}

CajaFecha::Edicion CajaFecha::edicion() const
{
    return {text(), donde(), int(lineEdit()->selectedText().size())};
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
    const QString mascara = vacia();
    if (texto.size() != mascara.size())
        return false;
    for (int i = 0; i < texto.size(); ++i) {
        const bool ok = mascara.at(i) == Hueco ? esDigito(texto.at(i)) || texto.at(i) == Hueco
                                               : texto.at(i) == mascara.at(i);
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

QDate CajaFecha::fechaLeida() const
{
    return fechaDe(completa(edicion()).texto);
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
    // A save whose button takes no focus reads the box as leaving it would.
    confirmar(false);
    const QString texto = text();
    if (!isEnabled() || muestraFecha()) {
        rechazado_.clear();
        return {false, this, QString()};
    }
    rechazado_ = texto;
    vuelta_ = fallo();
    if (hasFocus())
        volver();
    if (sinDigitos(texto))
        return {true, this, nombrada(QStringLiteral("Debe colocar la fecha."))};
    // Keys that name no date are no day, month and year.
    return {true, this, nombrada(AvisoFechaRechazada(texto, enMascara(texto) ? valores(texto) : DiaMesAnio{}))};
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
    // Steps go from the date the text names, which an erased one does not.
    if (isReadOnly() || !fechaLeida().isValid())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void CajaFecha::stepBy(int pasos)
{
    // The part as the text shows it: the base class steps the one it last
    // selected. One commit: from the date typed to the date stepped.
    const int parte = parteEn(donde());
    const QDate desde = fechaLeida();
    const QDate hasta = avanzar(desde, parte, pasos);
    if (!dejarFecha(hasta))
        return;
    olvidarTecleado();
    setDate(hasta);
    elegir(parte);
}

void CajaFecha::mousePressEvent(QMouseEvent* evento)
{
    tomarCalendario();
    QDateEdit::mousePressEvent(evento);
}

void CajaFecha::tomarCalendario()
{
    QCalendarWidget* dias = calendarWidget();
    QWidget* emergente =
        dias ? findChild<QWidget*>(QStringLiteral("qt_datetimedit_calendar"), Qt::FindDirectChildrenOnly) : nullptr;
    if (!emergente || emergente == calendario_)
        return;
    calendario_ = emergente;
    // The base class takes every day the calendar selects, the keys moving
    // over it included, and the date it held when it closes: only the day
    // picked is taken here, once the guard lets it.
    disconnect(emergente, SIGNAL(newDateSelected(QDate)), this, SLOT(setDate(QDate)));
    disconnect(emergente, SIGNAL(hidingCalendar(QDate)), this, SLOT(setDate(QDate)));
    disconnect(emergente, SIGNAL(activated(QDate)), this, SLOT(setDate(QDate)));
    connect(dias, &QCalendarWidget::clicked, this, &CajaFecha::diaDelCalendario);
    connect(dias, &QCalendarWidget::activated, this, &CajaFecha::diaDelCalendario);
    emergente->installEventFilter(this);
}

void CajaFecha::diaDelCalendario(const QDate& fecha)
{
    // The calendar tells one pick more than once (clicked, activated): the
    // first since it opened is the pick, and it has closed by now.
    if (!std::exchange(eligiendoEnCalendario_, false) || !fecha.isValid())
        return;
    olvidarTecleado();
    if (fecha == date()) {
        // The date held picked again over what was typed: no change, but the
        // user committed it.
        mostrar({date().toString(displayFormat()), 0, 0});
        emit fechaConfirmada(fecha);
        return;
    }
    if (dejarFecha(fecha))
        setDate(fecha);
}

void CajaFecha::keyPressEvent(QKeyEvent* evento)
{
    tomarCalendario();
    if (Foco::esModificador(evento->key()))
        return QDateEdit::keyPressEvent(evento);
    if (!isReadOnly() && evento->matches(QKeySequence::Paste))
        return pegar();
    const QString tecla = evento->text();
    const bool ordenes = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!isReadOnly() && !ordenes && tecla.size() == 1 && (esDigito(tecla.at(0)) || esSeparador(tecla.at(0))))
        return teclear(tecla);
    if (!isReadOnly() && !ordenes && evento->key() == Qt::Key_Backspace && enCurso())
        return retroceder();
    olvidarTecleado();
    if (isReadOnly() || ordenes)
        return QDateEdit::keyPressEvent(evento);
    // Keys that name no date have no parts to move in: they are selected
    // whole, to be typed over.
    if (!enMascara(text()) && esMovimiento(evento->key()))
        return elegir(0);
    switch (evento->key()) {
    case Qt::Key_Backspace:
        return borrar(true);
    case Qt::Key_Delete:
        return borrar(false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Cancel on the question leaves the key there.
        if (!confirmar(true))
            return;
        if (muestraFecha())
            lineEdit()->selectAll();
        // The window's own button takes the key. The base class would tell
        // the date again, changed or not.
        return evento->ignore();
    default:
        break;
    }
    QDateEdit::keyPressEvent(evento);
}

void CajaFecha::teclear(const QString& teclas)
{
    if (!enCurso())
        empezar(edicion());
    tecleado_ += teclas;
    seguir();
}

void CajaFecha::pegar()
{
    const QString pegado = QGuiApplication::clipboard()->text().trimmed();
    if (pegado.isEmpty())
        return;
    // A whole date goes over the whole box, wherever the cursor was.
    const QString entera = leidaEntera(pegado).texto;
    empezar(enMascara(entera) && !entera.contains(Hueco) ? Edicion{vacia(), 0, 0} : edicion());
    tecleado_ = pegado;
    seguir();
}

void CajaFecha::retroceder()
{
    tecleado_.chop(1);
    // The selection the first key was typed over goes with it, as in any
    // text box.
    if (tecleado_.isEmpty() && origen_.largo > 0)
        borrarEn(origen_, true);
    seguir();
}

void CajaFecha::empezar(const Edicion& origen)
{
    origen_ = origen;
    tecleado_.clear();
}

void CajaFecha::seguir()
{
    mostrar(sobre(origen_, tecleado_));
    mostrado_ = text();
}

CajaFecha::Edicion CajaFecha::sobre(Edicion e, const QString& teclas) const
{
    // Over keys that name no date the typing starts again from the day.
    if (!enMascara(e.texto))
        e = {vacia(), 0, 0};
    return llenar(e, teclas) ? e : leidaEntera(teclas);
}

CajaFecha::Edicion CajaFecha::leidaEntera(const QString& teclas) const
{
    Edicion e{vacia(), 0, 0};
    if (llenar(e, teclas))
        return e;
    return {teclas, int(teclas.size()), 0};
}

bool CajaFecha::llenar(Edicion& e, const QString& teclas) const
{
    bool separadorPasado = false;
    for (const QChar tecla : teclas) {
        if (!pulsarEn(e, tecla, separadorPasado))
            return false;
    }
    return true;
}

bool CajaFecha::pulsarEn(Edicion& e, QChar tecla, bool& separadorPasado) const
{
    const QList<Parte> lista = partes();
    if (esSeparador(tecla)) {
        if (std::exchange(separadorPasado, false))
            return true;
        const int parte = parteEn(e.inicio);
        if (parte + 1 == lista.size())
            return false;
        cortar(e, parte);
        completar(e, parte);
        elegir(e, parte + 1);
        return true;
    }
    // A pasted letter has no place in the mask.
    if (!esDigito(tecla))
        return false;
    separadorPasado = false;
    const int desde = e.inicio;
    const int hasta = e.inicio + e.largo;
    for (const Parte& p : lista) {
        for (int i = qMax(desde, p.inicio); i < qMin(hasta, p.inicio + p.largo); ++i)
            e.texto[i] = Hueco;
    }
    for (int n = 0; n < lista.size(); ++n) {
        const Parte& p = lista.at(n);
        const int i = qMax(desde, p.inicio);
        if (i >= p.inicio + p.largo)
            continue;
        e.texto[i] = tecla;
        e.inicio = i + 1;
        e.largo = 0;
        // A full part goes on to the next one, selected to be typed over.
        if (i + 1 == p.inicio + p.largo && n + 1 < lista.size()) {
            elegir(e, n + 1);
            separadorPasado = true;
        }
        return true;
    }
    return false;
}

bool CajaFecha::enCurso() const
{
    return !tecleado_.isEmpty() && text() == mostrado_;
}

void CajaFecha::olvidarTecleado()
{
    tecleado_.clear();
}

void CajaFecha::borrar(bool haciaAtras)
{
    Edicion e = edicion();
    borrarEn(e, haciaAtras);
    mostrar(e);
}

void CajaFecha::borrarEn(Edicion& e, bool haciaAtras) const
{
    if (!enMascara(e.texto)) {
        e = {vacia(), 0, 0};
        return;
    }
    int desde = e.inicio;
    int hasta = e.inicio + e.largo;
    if (e.largo == 0) {
        // The digit before the cursor, or the one after it, skipping the slashes.
        const int paso = haciaAtras ? -1 : 1;
        int i = haciaAtras ? desde - 1 : desde;
        while (i >= 0 && i < e.texto.size() && !esDigito(e.texto.at(i)) && e.texto.at(i) != Hueco)
            i += paso;
        if (i < 0 || i >= e.texto.size())
            return;
        desde = i;
        hasta = i + 1;
    }
    for (const Parte& p : partes()) {
        for (int i = qMax(desde, p.inicio); i < qMin(hasta, p.inicio + p.largo); ++i)
            e.texto[i] = Hueco;
    }
    if (haciaAtras)
        e.inicio = desde;
    e.largo = 0;
}

void CajaFecha::cortar(Edicion& e, int parte) const
{
    const Parte p = partes().at(parte);
    if (e.largo > 0 || e.inicio <= p.inicio || e.inicio >= p.inicio + p.largo)
        return;
    for (int i = e.inicio; i < p.inicio + p.largo; ++i)
        e.texto[i] = Hueco;
}

void CajaFecha::completar(Edicion& e, int parte) const
{
    const Parte p = partes().at(parte);
    const QString digitos = e.texto.mid(p.inicio, p.largo).remove(Hueco);
    if (p.largo != 2 || digitos.size() != 1)
        return;
    e.texto.replace(p.inicio, p.largo, QLatin1Char('0') + digitos);
    e.inicio = p.inicio + p.largo;
    e.largo = 0;
}

CajaFecha::Edicion CajaFecha::completa(Edicion e) const
{
    if (!enMascara(e.texto))
        return e;
    for (int i = 0; i < partes().size(); ++i)
        completar(e, i);
    return e;
}

void CajaFecha::elegir(Edicion& e, int parte) const
{
    // Keys that name no date are one piece.
    const Parte p = enMascara(e.texto) ? partes().at(parte) : Parte{0, int(e.texto.size())};
    e.inicio = p.inicio;
    e.largo = p.largo;
}

void CajaFecha::elegir(int parte)
{
    Edicion e = edicion();
    elegir(e, parte);
    mostrar(e);
}

void CajaFecha::mostrar(const Edicion& e)
{
    const bool cambia = e.texto != text();
    {
        // Unheard by the base class, which would read it against the date held.
        const QSignalBlocker quieto(lineEdit());
        if (cambia)
            lineEdit()->setText(e.texto);
        if (e.largo > 0)
            lineEdit()->setSelection(e.inicio, e.largo);
        else
            lineEdit()->setCursorPosition(e.inicio);
    }
    if (cambia)
        emit textoCambiado();
}

bool CajaFecha::confirmar(bool delUsuario)
{
    // Left as the focus is given back after a Cancel, or while the question
    // about this very commit is open (it takes the keyboard): the typing waits,
    // and one action asks once.
    if (delUsuario && (Guardia::devolviendo() || preguntando_))
        return true;
    // Typed since the box was entered, or refused before: a commit of the user's.
    const bool tecleada = !tecleado_.isEmpty() || cambiada() || !rechazado_.isNull();
    olvidarTecleado();
    mostrar(completa(edicion()));
    const QDate fecha = fechaDe(text());
    if (!fecha.isValid())
        return true;
    if (muestraFecha()) {
        // The date held typed again: no change, but the user committed it.
        if (delUsuario && tecleada)
            emit fechaConfirmada(fecha);
        return true;
    }
    if (delUsuario && !dejarFecha(fecha))
        return false;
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
    return true;
}

bool CajaFecha::dejarFecha(const QDate& fecha)
{
    // A box whose date is not connected through the guard asks nothing.
    if (fecha == date() || !Guardia::vigilado(this))
        return true;
    {
        const QScopedValueRollback<bool> preguntando(preguntando_, true);
        if (Guardia::dejarActuar(this))
            return true;
    }
    olvidarTecleado();
    mostrar({date().toString(displayFormat()), 0, 0});
    return false;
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
    olvidarTecleado();
    const int parte = parteEn(donde());
    const int otra = siguiente ? parte + 1 : parte - 1;
    // Past the last part the box is left, which reads it.
    if (otra < 0 || otra >= partes().size() || !enMascara(text()))
        return QWidget::focusNextPrevChild(siguiente);
    // Between the parts nothing is read: a part of one digit gets its zero.
    Edicion e = edicion();
    completar(e, parte);
    elegir(e, otra);
    mostrar(e);
    return true;
}

CajaFecha::Parte CajaFecha::fallo() const
{
    const QString texto = text();
    if (sinDigitos(texto) || !enMascara(texto))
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
    // Before a one-digit part gets its zero, which moves the cursor.
    recordar();
    confirmar(true);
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
    olvidarTecleado();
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
    if (objeto == calendario_ && evento->type() == QEvent::Show)
        eligiendoEnCalendario_ = true;
    if (objeto == lineEdit() && evento->type() == QEvent::MouseButtonPress)
        olvidarTecleado();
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

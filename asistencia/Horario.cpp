#include "asistencia/Horario.h"

#include "common/Module1.h"
#include "common/datos/Cambios.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "institucion/ConsultasCursos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// The hour's caption, which a refusal names its subject box by.
QString leyendaHora(int k)
{
    return QStringLiteral("%1°Hora").arg(k + 1);
}

// An empty hour stores "", never no value.
QString texto(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

const QString Asignatura = QStringLiteral("asignatura");
const QString Docente = QStringLiteral("docente");
const QString Preceptor = QStringLiteral("preceptor");

// A field of the timetable in a refusal, by its caption.
QString leyendaColumna(const QString& columna)
{
    if (columna == Asignatura)
        return QStringLiteral("ASIGNATURA");
    if (columna == Docente)
        return QStringLiteral("DOCENTE");
    return QStringLiteral("Nombre Preceptor/a");
}

}

Horario::Horario(QWidget* parent)
    : QGroupBox(QStringLiteral("Horario"), parent),
      horas_(Horas, RegistroCargado(QStringLiteral("parte"), QStringLiteral("rowid")))
{
    setObjectName(QStringLiteral("Frame3"));
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("HORA")), 0, 0);
    rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label3"), QStringLiteral("ASIGNATURA")), 0, 1);
    rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label4"), QStringLiteral("DOCENTE")), 0, 2);
    for (int k = 0; k < Horas; ++k) {
        rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label%1").arg(k + 5), leyendaHora(k)), k + 1, 0);
        Materia[k] = Controles::combo(this, QStringLiteral("Materia(%1)").arg(k), {});
        Materia[k]->setMinimumWidth(190);
        Docent[k] = Controles::etiqueta(this, QStringLiteral("Docent(%1)").arg(k));
        Docent[k]->setFrameShape(QFrame::StyledPanel);
        Docent[k]->setMinimumWidth(150);
        rejilla->addWidget(Materia[k], k + 1, 1);
        rejilla->addWidget(Docent[k], k + 1, 2);
        Guardia::alElegir(Materia[k], this, [this, k] { docenteDe(k); });
        connect(Materia[k]->lineEdit(), &QLineEdit::textEdited, this, [this, k] { docenteDe(k); });
    }
    rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label14"), QStringLiteral("Nombre Preceptor/a:")),
                       Horas + 1, 0, 1, 2, Qt::AlignRight);
    Precep = Controles::caja(this, QStringLiteral("Precep"));
    rejilla->addWidget(Precep, Horas + 1, 2);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(2, 2);
    rejilla->setRowStretch(Horas + 2, 1);
}

// Each subject's entry carries its slot's teacher, shown beside a subject of
// two slots; no entry is current until one is picked.
void Horario::llenarMaterias(const QString& curso)
{
    QStringList materias;
    QVariantList docentes;
    QStringList distinciones;
    Recordset rs(Module1::BaseDatos);
    AbrirMateriasCurso(rs, curso);
    for (; !rs.eof(); rs.moveNext()) {
        materias << rs.field(QStringLiteral("asignacion")).toText();
        distinciones << rs.field(QStringLiteral("docente")).toText();
        docentes << distinciones.last();
    }
    materias << QString();
    docentes << QString();
    for (int k = 0; k < Horas; ++k) {
        CajaDeFila::llenar(Materia[k], leyendaHora(k), materias, docentes, distinciones);
        Materia[k]->setEditText(QString());
    }
    ninguno();
    sinCambios();
}

void Horario::CargarHorario(const QString& dia, const QString& curso)
{
    for (int k = 0; k < Horas; ++k) {
        Materia[k]->setEditText(QString());
        Docent[k]->clear();
    }
    Precep->clear();
    // Emptied, the boxes hold nothing typed, even when the read is refused.
    ninguno();
    sinCambios();
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select orden, asignatura, docente, preceptor from parte "
                                "where dia = ? and curso = ? and orden between 1 and 8 order by orden"),
                 {dia, curso});
    Valores leidas[Horas];
    for (; !rs.eof(); rs.moveNext()) {
        const int k = rs.field(0).toInt() - 1;
        // The slot the hour was saved with, as if picked.
        if (!CajaDeFila::mostrarClave(Materia[k], rs.field(2).toText(), rs.field(1).toText()))
            Materia[k]->setEditText(rs.field(1).toText());
        Docent[k]->setText(rs.field(2).toText());
        Precep->setText(rs.field(3).toText());
        leidas[k] = {{Asignatura, rs.field(1).value()}, {Docente, rs.field(2).value()},
                     {Preceptor, rs.field(3).value()}};
    }
    // An hour not stored is made by a save, empty, with the preceptor shown.
    for (int k = 0; k < Horas; ++k)
        horas_[k].cargar(leidas[k].isEmpty() ? Valores{{Preceptor, Precep->text()}} : leidas[k], valoresHora(k));
    sinCambios();
}

Valores Horario::valoresHora(int k) const
{
    return {{Asignatura, texto(materia(k))}, {Docente, texto(Docent[k]->text())}, {Preceptor, texto(Precep->text())}};
}

void Horario::ninguno()
{
    for (int k = 0; k < Horas; ++k)
        horas_[k].cargarNinguno(valoresHora(k));
}

// A subject the hour names is stored as the course has it, with its slot's
// teacher; any other text as typed, with none.
QString Horario::guardar(const QString& dia, const QString& curso)
{
    Database& db = Module1::BaseDatos;
    // An hour left alone keeps the teacher it was saved with.
    for (int k = 0; k < Horas; ++k) {
        const Enlace hora(Materia[k]->objectName(), Materia[k]);
        if (!Cambios::iguales(hora.valor(), valorDe(alCargar_, hora.columna())))
            docenteDe(k);
    }
    Transaction t(db);
    for (int k = 0; k < Horas; ++k)
        db.exec(QStringLiteral("insert into parte (dia, curso, orden, asignatura, docente, preceptor) "
                               "values (?, ?, ?, '', '', coalesce((select preceptor from parte where dia = ? and "
                               "curso = ? and orden between 1 and 8 order by orden desc limit 1), '')) "
                               "on conflict (dia, curso, orden) do nothing"),
                {dia, curso, k + 1, dia, curso});
    QVariant filas[Horas];
    {
        Recordset rs(db);
        rs.openQuery(
            QStringLiteral("select orden, rowid from parte where dia = ? and curso = ? and orden between 1 and 8"),
            {dia, curso});
        for (; !rs.eof(); rs.moveNext())
            filas[rs.field(0).toInt() - 1] = rs.field(1).value();
    }
    Cambios::Resultado r;
    bool preceptor = false;
    for (int k = 0; k < Horas; ++k) {
        for (const Cambios::Conflicto& c : horas_[k].guardar(db, filas[k], valoresHora(k)).conflictos) {
            // The preceptor, stored with every hour, is named once, for the whole timetable.
            if (c.columna != Preceptor)
                r.conflictos << Cambios::Conflicto{k, c.columna, c.suyo, c.otro};
            else if (!std::exchange(preceptor, true))
                r.conflictos << Cambios::Conflicto{QVariant(), c.columna, c.suyo, c.otro};
        }
    }
    // Nothing is written then, the rows a first save made included.
    if (!r.conflictos.isEmpty())
        return RegistroCargado::aviso(
            r, [this](const QVariant& hora) { return hora.isValid() ? leyendaHora(hora.toInt()) : title(); },
            leyendaColumna);
    t.commit();
    sinCambios();
    return {};
}

QList<Enlace> Horario::cajas() const
{
    QList<Enlace> enlaces{Enlace(Precep->objectName(), Precep)};
    for (QComboBox* materia : Materia)
        enlaces << Enlace(materia->objectName(), materia);
    return enlaces;
}

void Horario::sinCambios()
{
    alCargar_ = Enlace::valores(cajas());
}

bool Horario::conCambios() const
{
    return Enlace::cambiados(cajas(), alCargar_);
}

// The subject as the course spells it when the text names one of its slots.
QString Horario::materia(int hora) const
{
    const int entrada = materiaNombrada(hora);
    return entrada >= 0 ? CajaDeFila::textoPropio(Materia[hora], entrada) : Materia[hora]->currentText();
}

QString Horario::docente(int hora) const
{
    return Docent[hora]->text();
}

QString Horario::preceptor() const
{
    return Precep->text();
}

// The slot the hour's text names, picked or typed: the entry it was picked
// from, else the one slot of that subject; -1 for none or several.
int Horario::materiaNombrada(int hora) const
{
    const QList<int> nombradas = CajaDeFila::entradasNombradas(Materia[hora]);
    return nombradas.size() == 1 ? nombradas.first() : -1;
}

Controles::Requisito Horario::materiasLeidas() const
{
    for (int k = 0; k < Horas; ++k) {
        const Controles::Requisito hora = CajaDeFila::leerLibre(Materia[k], leyendaHora(k)).requisito;
        if (hora.falta)
            return hora;
    }
    return {false, nullptr, QString()};
}

// The teacher follows the slot the hour's text names; a text that names no
// one slot of the course has no teacher.
void Horario::docenteDe(int hora)
{
    const int entrada = materiaNombrada(hora);
    Docent[hora]->setText(entrada >= 0 ? Materia[hora]->itemData(entrada).toString() : QString());
}

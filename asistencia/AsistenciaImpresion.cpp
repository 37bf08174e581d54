// The print button of the attendance screen: the daily report of a course,
// the general report of a sheet, and the register, which prints nothing yet.
#include "asistencia/Asistencia.h"

#include "asistencia/Horario.h"
#include "asistencia/ImprParte.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/datos/DbError.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString Atencion = QStringLiteral("Atención");

void informar(const QString& texto, const QString& titulo = Atencion)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
}

// The texts a list holds in one of its fields, first row first.
QStringList textos(const ListaReporte* lista, const QString& campo)
{
    QStringList t;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        t << lista->valor(lista->topLevelItem(i), campo).toString();
    return t;
}

// The room of the report is fixed: what does not fit is said before printing.
QString aviso(const QString& lista, int cantidad, int lugar)
{
    return QStringLiteral("La lista de %1 tiene %2 alumnos y el parte tiene lugar para %3: los últimos %4 no se "
                          "imprimirán.")
        .arg(lista)
        .arg(cantidad)
        .arg(lugar)
        .arg(cantidad - lugar);
}

int sumar(const QList<ImprParte::CursoParte>& cursos, QString ImprParte::CursoParte::*cuenta)
{
    int suma = 0;
    for (const ImprParte::CursoParte& c : cursos)
        suma += (c.*cuenta).toInt();
    return suma;
}

}

void Asistencia::imprimir()
{
    switch (ModoAsistencia) {
    case PartesDiarios:
        imprimirDiario();
        break;
    case ParteGeneral:
        imprimirGeneral();
        break;
    default:
        imprimirRegistro();
    }
}

bool Asistencia::elegidoTrasLaFecha(QComboBox* caja, const std::function<void()>& rechazo)
{
    if (!fechaValida())
        return false;
    if (!caja->currentText().isEmpty())
        return true;
    rechazo();
    caja->setFocus();
    return false;
}

// The lists and counts are read again first, so another workstation's
// entries of the day are printed too; the names come from the lists
// themselves, the counts from their boxes.
void Asistencia::imprimirDiario()
{
    if (!elegidoTrasLaFecha(Combo1, [] { MsgBox(QStringLiteral("Debe Seleccionar un Curso")); }))
        return;
    if (!Controles::Cumple({tipoLeido(), Frame3->materiasLeidas()}, Atencion))
        return;
    try {
        CargarAusentes();
        CargarTardes();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    ImprParte::Diario d;
    d.ausentesNombres = textos(Ausent, QStringLiteral("alumno"));
    d.tardesNombres = textos(Tardes, QStringLiteral("alumno"));
    CantAusentes = d.ausentesNombres.size();
    QStringList avisos;
    if (CantAusentes > ImprParte::LugarAusentes)
        avisos << aviso(QStringLiteral("ausentes"), CantAusentes, ImprParte::LugarAusentes);
    if (CantTardes > ImprParte::LugarTardes)
        avisos << aviso(QStringLiteral("tardes"), CantTardes, ImprParte::LugarTardes);
    if (!avisos.isEmpty())
        informar(avisos.join(QLatin1Char('\n')));
    for (int h = 0; h < ImprParte::Horas; ++h) {
        d.materias[h] = Frame3->materia(h);
        d.docentes[h] = Frame3->docente(h);
    }
    d.preceptor = Frame3->preceptor();
    d.fecha = textoFechaParte();
    d.curso = Combo1->currentText();
    d.presentes = Presentes->text();
    d.ausentes = EstadAus->text();
    d.total = TOTAL->text();
    d.tipo = ListaTipoAsist->currentText();
    const QString clave = ListaTipoAsist->currentText() == QLatin1String("Clase y Tarde") ? QStringLiteral("ParteD")
                                                                                         : QStringLiteral("ParteD2");
    MostrarReporte(clave, [&d](Database& db) { ImprParte::escribirDiario(db, d); }, {btonImprimir, true, true});
}

// The sheet is listed again first, from the day's rows as stored then. A
// sheet of more than 20 courses prints its first 20 with their own totals,
// so the printed totals always add up.
void Asistencia::imprimirGeneral()
{
    if (!elegidoTrasLaFecha(Combo2, [] { informar(QStringLiteral("Debe Seleccionar un Parte para Imprimir")); }))
        return;
    if (!RefrescarCursosParte(NumParteActual))
        return;
    if (CursosPG->vacia()) {
        informar(QStringLiteral("No hay Cursos Asignados a este parte para imprimir"));
        return;
    }
    ImprParte::General g;
    const int cursos = CursosPG->topLevelItemCount();
    for (int k = 0; k < cursos && k < ImprParte::LugarCursos; ++k) {
        const QTreeWidgetItem* fila = CursosPG->topLevelItem(k);
        const auto texto = [&](const char* campo) { return CursosPG->valor(fila, QLatin1String(campo)).toString(); };
        g.cursos << ImprParte::CursoParte{texto("codcurso"), texto("DescCurso"), texto("total"), texto("presentes"),
                                          texto("ausentes")};
    }
    g.fecha = textoFechaParte();
    g.nombre = Text1->text();
    if (cursos > ImprParte::LugarCursos) {
        informar(QStringLiteral("El parte tiene %1 cursos y la hoja tiene lugar para %2: se imprimirán los primeros "
                                "%2, con los totales de esos %2 cursos.")
                     .arg(cursos)
                     .arg(ImprParte::LugarCursos));
        g.alumnos = QString::number(sumar(g.cursos, &ImprParte::CursoParte::alumnos));
        g.presentes = QString::number(sumar(g.cursos, &ImprParte::CursoParte::presentes));
        g.ausentes = QString::number(sumar(g.cursos, &ImprParte::CursoParte::ausentes));
    } else {
        g.alumnos = LBAlum->text();
        g.presentes = LBPres->text();
        g.ausentes = LBAusent->text();
    }
    MostrarReporte(QStringLiteral("ParteG"), [&g](Database& db) { ImprParte::escribirGeneral(db, g); },
                   {btonImprimir, false, true});
}

// The register has no document yet: saying so beats reporting a print that
// never happened.
void Asistencia::imprimirRegistro()
{
    if (Combo1->currentText().isEmpty()) {
        informar(QStringLiteral("Debe seleccionar un curso para imprimir el registro"));
        Combo1->setFocus();
        return;
    }
    informar(QStringLiteral("La impresión del registro de asistencia no está disponible por el momento: no se "
                            "imprimió nada."));
}

void Asistencia::porAsignatura(bool marcado)
{
    if (marcado && Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso"), QMessageBox::Information);
        Check1->setChecked(false);
        return;
    }
    Frame7->setVisible(marcado);
    Combo3->setVisible(marcado);
    Label17_4->setVisible(marcado);
}

void Asistencia::NombreMesParte()
{
    NombreMes = ::NombreMes(FechaParte->date().month());
}

QString Asistencia::textoFechaParte()
{
    NombreMesParte();
    const QDate fecha = FechaParte->date();
    return ComboDia->currentText() + QLatin1Char(' ') + QString::number(fecha.day()) + QStringLiteral(" de ")
           + NombreMes + QStringLiteral(" de ") + QString::number(fecha.year());
}

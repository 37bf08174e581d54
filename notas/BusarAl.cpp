#include "notas/BusarAl.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

Database& base()
{
    return Module1::BaseDatos;
}

}

BusarAl::BusarAl(const QString& codCurso, QWidget* parent)
    : Pantalla(QStringLiteral("BusarAl"), parent)
{
    setWindowTitle(QStringLiteral("Buscar Alumno"));
    construir();
    try {
        llenarLista(codCurso);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void BusarAl::construir()
{
    auto* raiz = new QVBoxLayout(this);
    QLabel* Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar Alumno"));
    Label1->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 11.25pt;"));
    raiz->addWidget(Label1);
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    QPalette p = Ausente->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    Ausente->setPalette(p);
    Ausente->setMinimumWidth(440);
    raiz->addWidget(Ausente);

    L1 = Controles::caja(this, QStringLiteral("L1"));
    L1->hide();

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    QPushButton* cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Agregar1 = Controles::boton(this, QStringLiteral("Agregar1"), QStringLiteral("Aceptar"));
    Ausente->fijarAceptar(Agregar1);
    pie->addWidget(Agregar1);
    pie->addWidget(cancelar);
    raiz->addLayout(pie);

    connect(Ausente, &ComboAutocompletar::buscar, this, conAviso(this, &BusarAl::alBuscar));
    connect(Ausente, &ComboAutocompletar::elegida, this, conAviso(this, &BusarAl::alBuscar));
    connect(cancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Agregar1, &QPushButton::clicked, this, conAviso(this, &BusarAl::aceptar));
    fijarPrincipal(Agregar1);
}

void BusarAl::llenarLista(const QString& codCurso)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select legajo, nomcompl from califanual where curso = ? "
                                "group by legajo, nomcompl order by nomcompl, legajo"),
                 {codCurso});
    QStringList textos;
    QVariantList claves;
    for (; !rs.eof(); rs.moveNext()) {
        textos << rs.field(QStringLiteral("nomcompl")).toText();
        claves << rs.field(QStringLiteral("legajo")).toLong();
    }
    Ausente->llenar(textos, claves, CajaDeFila::legajos(claves));
}

std::optional<qint64> BusarAl::buscar()
{
    NombreElegido = CajaDeFila::textoNombrado(Ausente);
    L1->clear();
    std::optional<qint64> legajo;
    const int entrada = Ausente->entradaDelTexto();
    if (entrada >= 0) {
        legajo = Ausente->itemData(entrada).toLongLong();
    } else {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select legajo from califanual where nomcompl = ? order by rowid"),
                     {NombreElegido});
        if (!rs.eof())
            legajo = rs.field(QStringLiteral("legajo")).toLong();
    }
    if (legajo)
        L1->setText(QString::number(*legajo));
    return legajo;
}

void BusarAl::avisarNoValido()
{
    MsgBox(QStringLiteral("Debe seleccionar el nombre de un alumno válido"), QMessageBox::Warning, QMessageBox::Ok,
           QStringLiteral("Atención"));
    Ausente->setFocus();
}

void BusarAl::alBuscar()
{
    if (buscar())
        Ausente->pasarAAceptar();
    else
        avisarNoValido();
}

void BusarAl::aceptar()
{
    std::optional<qint64> legajo;
    try {
        legajo = buscar();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (!legajo) {
        avisarNoValido();
        return;
    }
    emit elegido(*legajo, NombreElegido);
    close();
}

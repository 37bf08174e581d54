#include "notas/BusarAl.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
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

template <typename T>
T* deNotas(const QString& nombre)
{
    QWidget* notas = Pantallas::abierta(QStringLiteral("Notas"));
    return notas ? notas->findChild<T*>(nombre) : nullptr;
}

}

BusarAl::BusarAl(QWidget* parent)
    : Pantalla(QStringLiteral("BusarAl"), parent)
{
    setWindowTitle(QStringLiteral("Buscar Alumno"));
    construir();
    try {
        llenarLista();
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
    pie->addWidget(Agregar1);
    pie->addWidget(cancelar);
    raiz->addLayout(pie);

    connect(Ausente, &ComboAutocompletar::buscar, this, &BusarAl::alBuscar);
    connect(cancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Agregar1, &QPushButton::clicked, this, &BusarAl::aceptar);
}

void BusarAl::llenarLista()
{
    const QLineEdit* curso = deNotas<QLineEdit>(QStringLiteral("Text3"));
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select legajo, nomcompl from califanual where curso = ? "
                                "group by legajo, nomcompl order by nomcompl, legajo"),
                 {curso ? curso->text() : QString()});
    QStringList textos;
    QVariantList claves;
    for (; !rs.eof(); rs.moveNext()) {
        textos << rs.field(QStringLiteral("nomcompl")).toText();
        claves << rs.field(QStringLiteral("legajo")).toLong();
    }
    Ausente->llenar(textos, claves);
}

bool BusarAl::buscar()
{
    NombreElegido = Ausente->currentText();
    L1->clear();
    const int entrada = Ausente->entradaDelTexto();
    if (entrada >= 0) {
        L1->setText(QString::number(Ausente->itemData(entrada).toLongLong()));
        return true;
    }
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select legajo from califanual where nomcompl = ? order by rowid"), {NombreElegido});
    if (rs.eof())
        return false;
    L1->setText(QString::number(rs.field(QStringLiteral("legajo")).toLong()));
    return true;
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
        Agregar1->setFocus();
    else
        avisarNoValido();
}

void BusarAl::aceptar()
{
    try {
        if (!buscar()) {
            avisarNoValido();
            return;
        }
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (auto* descrip = deNotas<QLabel>(QStringLiteral("Descrip")))
        descrip->setText(NombreElegido);
    if (auto* legajo = deNotas<QLineEdit>(QStringLiteral("L2")))
        legajo->setText(L1->text());
    close();
}

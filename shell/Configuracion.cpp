#include "shell/Configuracion.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Configuracion::Configuracion(QWidget* parent)
    : Pantalla(QStringLiteral("Configuracion"), parent)
{
    setWindowTitle(QStringLiteral("Configuración"));
    construir();
}

void Configuracion::construir()
{
    using namespace Navegacion;
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    auto boton = [&](const char* nombre, const char* leyenda, int i, const char* tema, QStyle::StandardPixmap icono) {
        return Controles::botonConLeyenda(this, rejilla, QString::fromLatin1(nombre), QString::fromUtf8(leyenda),
                                          i / 4 * 2, i % 4, Iconos::delTema(QString::fromLatin1(tema), icono));
    };

    connect(boton("btonInstitucion", "Datos Institucion", 0, "user-home", QStyle::SP_DirHomeIcon), &QToolButton::clicked, this,
            [this] { cerrarYDespues(this, [] { abrirModal(QStringLiteral("Institucion")); }); });
    connect(boton("btonCursos", "Asignaturas y Cursos", 1, "accessories-dictionary", QStyle::SP_FileDialogListView), &QToolButton::clicked, this,
            conAviso([this] { abrirEncima(this, QStringLiteral("Cursos"), [this] { close(); }); }));
    connect(boton("btonAsignat", "Conectarse a la Base de Datos", 2, "folder-remote", QStyle::SP_DriveNetIcon), &QToolButton::clicked, this,
            conAviso([this] { abrirEncima(this, QStringLiteral("Conexion")); }));
    connect(boton("btonAut", "Autoridades", 3, "avatar-default", QStyle::SP_FileDialogInfoView), &QToolButton::clicked, this,
            conAviso([this] { abrirEncima(this, QStringLiteral("Autoridades")); }));
    connect(boton("btonHorarios", "Alarma y Avisos", 4, "appointment-new", QStyle::SP_MediaVolume), &QToolButton::clicked, this, conAviso(this, &Configuracion::abrirAlarma));
    connect(boton("btonExportar", "Exportar Datos a Excel", 5, "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView), &QToolButton::clicked, this, [] {
        MsgBox(QStringLiteral("Función No hablitada"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atención"));
    });
    connect(boton("btonbkup", "Copia de Seguridad", 6, "drive-harddisk", QStyle::SP_DriveHDIcon), &QToolButton::clicked, this,
            conAviso([this] { abrirEncima(this, QStringLiteral("Backup")); }));
    connect(boton("BtonUsuarios", "Usuarios del Sistema", 7, "system-users", QStyle::SP_DirHomeIcon), &QToolButton::clicked, this,
            [this] { cerrarYDespues(this, [] { abrirModal(QStringLiteral("Usuarios")); }); });

    auto* texto = new QHBoxLayout;
    raiz->addLayout(texto);
    connect(botonTexto(texto, QStringLiteral("btonVerifica"), QStringLiteral("Verificación Tablas")),
            &QPushButton::clicked, this, conAviso([this] { abrirEncima(this, QStringLiteral("VerificaTabla")); }));
    connect(botonTexto(texto, QStringLiteral("BtonFeriados"), QStringLiteral("Fechas Feriados")),
            &QPushButton::clicked, this, [] {
                MsgBox(QStringLiteral("Función todavia no habilitada"), QMessageBox::Information, QMessageBox::Ok,
                       QStringLiteral("Kolmo"));
            });
    connect(botonTexto(texto, QStringLiteral("BtonTipAsist"), QStringLiteral("Tipos Asistencia")),
            &QPushButton::clicked, this, conAviso([this] { abrirEncima(this, QStringLiteral("ConfigAsist")); }));
    connect(botonTexto(texto, QStringLiteral("CmdAnioActivo"), QStringLiteral("Año Activo")),
            &QPushButton::clicked, this, conAviso([this] { abrirEncima(this, QStringLiteral("AActivo")); }));

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    pie->addStretch();
    connect(botonTexto(pie, QStringLiteral("btonCerrar"), QStringLiteral("Cerrar")), &QPushButton::clicked, this,
            &QWidget::close);
}

QPushButton* Configuracion::botonTexto(QBoxLayout* fila, const QString& nombre, const QString& texto)
{
    QPushButton* b = Controles::boton(this, nombre, texto);
    fila->addWidget(b);
    return b;
}

void Configuracion::abrirAlarma()
{
    Navegacion::abrirEncima(this, QStringLiteral("Alarma"));
}

void AbrirConfiguracion()
{
    Pantallas::mostrarModal(new Configuracion);
}

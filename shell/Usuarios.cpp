/*
 * Shows the users screen in one of two roles. It is a login form when nobody is logged in and
 * listed users exist; otherwise it is a list with create, change-password and delete. tomar
 * switches the layout among the four Disposicion values. ModoEdicionUsuario and ModoCambioClave
 * decide whether Aceptar logs in or saves, and which save runs. A password change loads the stored
 * hash into claveCargada_ in modifica and compares it on saving. A successful login sets
 * Module1::UsuarioActivo and idUsuarioActivo, closes the screen and opens it again, and it then
 * comes up as the list.
 */
#include "shell/Usuarios.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"
#include "shell/Clave.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Atención");
const QString Administrador = QStringLiteral("Administrador");
const QString Contras = QStringLiteral("contras");

// The key of the row of the last successful login; it belongs to
// UsuarioActivo and counts only while that is set.
qint64 idUsuarioActivo = 0;

bool hayIngreso()
{
    return !Module1::UsuarioActivo.isEmpty();
}

void avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Titulo);
}

struct Usuario {
    qint64 id;
    QString nombre;
};

// Every user but "Administrador", which this screen never shows.
QList<Usuario> usuariosListados()
{
    QList<Usuario> usuarios;
    Recordset pass(Module1::BaseDatos);
    pass.openTable(QStringLiteral("Pass"));
    for (; !pass.eof(); pass.moveNext()) {
        const QString nombre = pass.field(QStringLiteral("nombreusuario")).toText();
        // The comparison is exact and case-sensitive, so a row named "administrador" in lower case
        // is listed.
        if (nombre != Administrador)
            usuarios << Usuario{pass.field(QStringLiteral("idUsuario")).toLong(), nombre};
    }
    return usuarios;
}

QLineEdit* caja(QWidget* padre, const QString& nombre, bool clave)
{
    QLineEdit* e = Controles::caja(padre, nombre);
    // Password boxes echo masked text; the name box does not.
    if (clave)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

}

Usuarios::Usuarios(QWidget* parent)
    : Pantalla(QStringLiteral("Usuarios"), parent)
{
    setWindowTitle(QStringLiteral("Usuarios"));
    construir();
    bool lista = false;
    // If the database fails, the message is shown and the screen falls back to the login layout.
    try {
        lista = puedeAdministrar();
        if (lista)
            llenarLista();
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical);
        lista = false;
    }
    tomar(lista ? Disposicion::Lista : Disposicion::Ingreso);
}

bool Usuarios::puedeAdministrar()
{
    // The screen opens straight to the list when someone is logged in, or when Pass holds no user
    // apart from "Administrador", which includes an empty table.
    return hayIngreso() || usuariosListados().isEmpty();
}

void Usuarios::construir()
{
    auto* raiz = new QVBoxLayout(this);
    SkinLabel1 = new QLabel(this);
    SkinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    SkinLabel1->setAlignment(Qt::AlignCenter);
    SkinLabel1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    raiz->addWidget(SkinLabel1);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* panel = new QHBoxLayout(Picture1);
    panel->setContentsMargins(0, 0, 0, 0);
    Toolbar1 = new BarraHerramientas(QStringLiteral("Toolbar1"), Picture1);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    panel->addWidget(Toolbar1);
    // The question about a user typed names what each button does.
    const struct {
        const char* nombre;
        const char* texto;
        Iconos::Accion accion;
        const char* antesDe;
    } botones[] = {{"Nuevo", " Nuevo", Iconos::Nuevo, "CREAR UN NUEVO USUARIO"},
                   {"Modifica", "Modifica", Iconos::Modificar, "MODIFICAR LA CONTRASEÑA"},
                   {"Elimina", "Elimina", Iconos::Eliminar, "ELIMINAR EL USUARIO"}};
    int indice = 0;
    // Buttons are numbered from 1 in the order they are added, so ++indice reaches the one just
    // added. alPulsar lists its handlers in the same order: Nuevo, Modifica, Elimina.
    for (const auto& b : botones) {
        Toolbar1->agregar(QString::fromLatin1(b.texto), QString(), b.accion);
        Toolbar1->boton(++indice)->setObjectName(QString::fromLatin1(b.nombre));
        Guardia::nombrarAccion(Toolbar1->boton(indice), QString::fromUtf8(b.antesDe));
    }
    Toolbar1->alPulsar(this, {[this] { nuevo(); }, [this] { modifica(); }, [this] { elimina(); }});
    raiz->addWidget(Picture1);

    ListaUser = new QTreeWidget(this);
    ListaUser->setObjectName(QStringLiteral("ListaUser"));
    ListaUser->setColumnCount(3);
    ListaUser->setHeaderLabels({QString(), QStringLiteral("id"), QStringLiteral("Nombres")});
    ListaUser->setRootIsDecorated(false);
    ListaUser->header()->setStretchLastSection(true);
    ListaUser->setColumnWidth(0, 24);
    // The id column is the row's key, not for the user to read.
    ListaUser->hideColumn(1);
    raiz->addWidget(ListaUser);

    LabelText1 = new QLabel(QStringLiteral("Nombre de Usuario"), this);
    Text1 = caja(this, QStringLiteral("Text1"), false);
    LabelText2 = new QLabel(QStringLiteral("Contraseña"), this);
    Text2 = caja(this, QStringLiteral("Text2"), true);
    SkinLabel4 = new QLabel(QStringLiteral("Repetir Contraseña"), this);
    SkinLabel4->setObjectName(QStringLiteral("SkinLabel4"));
    Text3 = caja(this, QStringLiteral("Text3"), true);
    // The order of this list is the top-to-bottom order of the form.
    for (QWidget* w : {static_cast<QWidget*>(LabelText1), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(LabelText2), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(SkinLabel4), static_cast<QWidget*>(Text3)})
        raiz->addWidget(w);
    // Enter moves on as the keyboard does, so that "Aceptar" shows it has the focus.
    connect(Text1, &QLineEdit::returnPressed, Text2, [this] { Controles::llevarFoco(Text2); });
    // In the login form Enter on the password goes to Aceptar; while editing it goes to the repeat
    // box.
    connect(Text2, &QLineEdit::returnPressed, this, &Usuarios::enterEnClave);
    connect(Text3, &QLineEdit::returnPressed, this, [this] { Controles::llevarFoco(Aceptar); });

    auto* pie = new QHBoxLayout;
    using Controles::boton;
    BPerfil = boton(this, QStringLiteral("BPerfil"), QStringLiteral("Permisos"));
    Aceptar = boton(this, QStringLiteral("Aceptar"), QStringLiteral("Aceptar"));
    Salir = boton(this, QStringLiteral("Salir"), QStringLiteral("Cancelar"));
    pie->addWidget(BPerfil);
    pie->addStretch();
    pie->addWidget(Aceptar);
    pie->addWidget(Salir);
    raiz->addLayout(pie);
    Guardia::alPulsar(Aceptar, this, conAviso(this, &Usuarios::aceptar));
    // Nothing typed is saved: the button drops it, with no question.
    Guardia::alPulsar(Salir, this, [this] {
        Toolbar1->setEnabled(true);
        done(QDialog::Rejected);
    });
}

// Describes unsaved input for the guard, or returns empty when there is none. Outside edit mode
// nothing counts. During a password change Text1 was filled from the list, so only the two
// password boxes count. For a new user, text in any of the three boxes counts.
QString Usuarios::cambiosPendientes()
{
    if (!ModoEdicionUsuario)
        return {};
    const bool tecleado = !Text2->text().isEmpty() || !Text3->text().isEmpty();
    if (ModoCambioClave)
        return tecleado ? QStringLiteral("la contraseña del usuario") : QString();
    return tecleado || !Text1->text().isEmpty() ? QStringLiteral("el nuevo usuario") : QString();
}

QList<QWidget*> Usuarios::areaDeEdicion()
{
    return {Text1, Text2, Text3, Aceptar, Salir};
}

bool Usuarios::guardarPendientes()
{
    // guardar clears ModoEdicionUsuario only after a full save, so the return value says whether
    // it saved. A failed check, a conflict or a database error leaves it true.
    guardar();
    return !ModoEdicionUsuario;
}

// Back to the list, as a save leaves it, with nothing typed kept.
void Usuarios::descartarPendientes()
{
    ModoEdicionUsuario = false;
    ModoCambioClave = false;
    Toolbar1->setEnabled(true);
    // modifica disables Text1 and the toolbar, so both are given back here.
    Text1->setEnabled(true);
    tomar(Disposicion::Lista);
}

void Usuarios::enterEnClave()
{
    Controles::llevarFoco(ModoEdicionUsuario ? static_cast<QWidget*>(Text3) : Aceptar);
}

void Usuarios::tomar(Disposicion d)
{
    // The layouts differ as follows. Lista shows the list, the toolbar and Permisos, and hides the
    // boxes and Aceptar. Ingreso shows name and password without the toolbar. NuevoUsuario and
    // CambioClave also show the repeat box.
    const bool lista = d == Disposicion::Lista;
    const bool entrada = d == Disposicion::NuevoUsuario || d == Disposicion::CambioClave;
    ListaUser->setVisible(lista);
    Picture1->setVisible(!(d == Disposicion::Ingreso));
    BPerfil->setVisible(lista);
    for (QWidget* w : {static_cast<QWidget*>(LabelText1), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(LabelText2), static_cast<QWidget*>(Text2)})
        w->setVisible(!lista);
    SkinLabel4->setVisible(entrada);
    Text3->setVisible(entrada);
    Aceptar->setVisible(!lista);

    switch (d) {
    case Disposicion::Ingreso:
        SkinLabel1->setText(QStringLiteral("Usuarios"));
        Text1->setFocus();
        break;
    case Disposicion::Lista:
        SkinLabel1->setText(QStringLiteral("Usuarios"));
        // Returning to the list wipes every box, so no typed password stays behind a hidden field.
        Text1->clear();
        Text2->clear();
        Text3->clear();
        Salir->setFocus();
        break;
    case Disposicion::NuevoUsuario:
        SkinLabel1->setText(QStringLiteral("Nuevo Usuario"));
        Text1->clear();
        Text2->clear();
        Text3->clear();
        Text1->setFocus();
        break;
    // Text1 is not cleared: modifica has already put the chosen user's name there.
    case Disposicion::CambioClave:
        SkinLabel1->setText(QStringLiteral("Modifica Contraseña Usuario"));
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
        break;
    }
    ajustarAlContenido();
}

void Usuarios::llenarLista()
{
    ListaUser->clear();
    const QIcon icono = style()->standardIcon(QStyle::SP_DirHomeIcon);
    for (const Usuario& u : usuariosListados()) {
        // The id goes in the hidden column as text and as UserRole data; modifica and elimina read
        // the data.
        auto* fila = new QTreeWidgetItem(ListaUser, {QString(), QString::number(u.id), u.nombre});
        fila->setData(1, Qt::UserRole, u.id);
        fila->setIcon(0, icono);
    }
    // The first row counts as chosen until the user picks another.
    if (ListaUser->topLevelItemCount() > 0)
        ListaUser->setCurrentItem(ListaUser->topLevelItem(0));
}

QTreeWidgetItem* Usuarios::filaElegida() const
{
    // With no current item the first row is used, so the result is null only when the list is
    // empty.
    return ListaUser->currentItem() ? ListaUser->currentItem() : ListaUser->topLevelItem(0);
}

void Usuarios::nuevo()
{
    tomar(Disposicion::NuevoUsuario);
    ModoEdicionUsuario = true;
}

void Usuarios::modifica()
{
    QTreeWidgetItem* fila = filaElegida();
    if (!fila) {
        avisar(QStringLiteral("No existen Usuarios para Modificar Contraseña"));
        return;
    }
    const qint64 id = fila->data(1, Qt::UserRole).toLongLong();
    try {
        Recordset pass(Module1::BaseDatos);
        pass.openQuery(QStringLiteral("select contras from Pass where idUsuario=?"), {id});
        // A missing row gives a null contras. The stored value is kept in claveCargada_ so
        // guardarClave can tell whether another terminal changed it meanwhile.
        const Valores guardada{{Contras, pass.eof() ? QVariant() : pass.field(Contras).value()}};
        claveCargada_.cargar(guardada, guardada);
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
        return;
    }
    ModoEdicionUsuario = true;
    ModoCambioClave = true;
    // The id is kept apart from the list, so the save targets this user even if the selection
    // moves.
    idCambio_ = id;
    Text1->setText(fila->text(2));
    // The name cannot be edited during a password change; guardar and descartarPendientes enable
    // it again.
    Text1->setEnabled(false);
    tomar(Disposicion::CambioClave);
    // The toolbar stays off until the change is saved or dropped, so no second edit can start.
    Toolbar1->setEnabled(false);
}

void Usuarios::elimina()
{
    QTreeWidgetItem* fila = filaElegida();
    if (!fila) {
        avisar(QStringLiteral("No existen Usuarios para eliminar"));
        return;
    }
    const qint64 id = fila->data(1, Qt::UserRole).toLongLong();
    // The active user is the row of the login, whatever letter case was typed.
    if (hayIngreso() && id == idUsuarioActivo) {
        avisar(QStringLiteral("No se puede eliminar el Usuario Activo"));
        return;
    }
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ELIMINAR el Usuario?\n\n") + fila->text(2), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        // Both deletes are committed together.
        Transaction t(Module1::BaseDatos);
        Module1::BaseDatos.exec(QStringLiteral("DELETE FROM Pass WHERE idUsuario=?"), {id});
        // Only one Perfis row with this Id goes, because the rowid subquery is limited to 1.
        Module1::BaseDatos.exec(
            QStringLiteral("DELETE FROM Perfis WHERE rowid IN (SELECT rowid FROM Perfis WHERE Id=? LIMIT 1)"), {id});
        t.commit();
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
        return;
    }
    // Deleting the item removes it from the tree without reloading the list.
    delete fila;
    avisar(QStringLiteral("El Usuario se ha eliminado"));
    Salir->setFocus();
}

void Usuarios::aceptar()
{
    if (ModoEdicionUsuario)
        guardar();
    else
        ingresar();
}

bool Usuarios::validar()
{
    const struct {
        QLineEdit* caja;
        const char* mensaje;
    } vacias[] = {{Text1, "Debe Agregar un nombre de usuario"},
                  {Text2, "Debe Agregar una contraseña de usuario"},
                  {Text3, "Debe Repetir la contraseña de usuario"}};
    for (const auto& v : vacias) {
        // Text3 is the last entry, so in the login form the loop ends without checking the repeat
        // box.
        if (v.caja == Text3 && !ModoEdicionUsuario)
            break;
        if (v.caja->text().isEmpty()) {
            avisar(QString::fromUtf8(v.mensaje));
            v.caja->setFocus();
            return false;
        }
    }
    // On a mismatch both boxes are cleared, so the user types the password twice again.
    if (ModoEdicionUsuario && Text2->text() != Text3->text()) {
        avisar(QStringLiteral(
            "La contraseña y su Repetición no Coincide. Debe Agregar y Repetir la misma Contraseña"));
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
        return false;
    }
    return true;
}

void Usuarios::ingresar()
{
    if (!validar())
        return;
    try {
        Recordset pass(Module1::BaseDatos);
        pass.openQuery(QStringLiteral("select * from Pass where nombreusuario=?"), {Text1->text()});
        const QString guardada = pass.eof() ? QString() : pass.field(QStringLiteral("contras")).toText();
        // When the name has no row the password still goes through Clave::coincideSinUsuario. A
        // wrong name and a wrong password get the same message.
        const bool valida = pass.eof() ? Clave::coincideSinUsuario(Text2->text())
                                       : Clave::coincide(guardada, Text2->text());
        if (!valida) {
            MsgBox(QStringLiteral("Usuario o contraseña no Válidos"), QMessageBox::NoIcon, QMessageBox::Ok);
            Text1->clear();
            Text2->clear();
            Text1->setFocus();
            return;
        }
        // A row from before passwords were hashed is rewritten at its first login.
        if (!Clave::esCifrada(guardada)) {
            pass.edit();
            pass.setField(QStringLiteral("contras"), Clave::cifrar(Text2->text()));
            pass.update();
        }
        idUsuarioActivo = pass.field(QStringLiteral("idUsuario")).toLong();
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
        return;
    }
    // The active user is set only after every database step has succeeded.
    Module1::UsuarioActivo = Text1->text();
    // The screen reopens after it closes, and then hayIngreso makes the constructor show the list.
    Navegacion::cerrarYDespues(this, [] { Navegacion::abrirModal(QStringLiteral("Usuarios")); });
}

void Usuarios::guardar()
{
    if (!validar())
        return;
    // A failed save returns before the modes are reset, so the screen stays in edit mode with the
    // input kept.
    if (!(ModoCambioClave ? guardarClave() : guardarUsuarioNuevo()))
        return;
    try {
        // A failure to reload the list is only reported; the save has already been done.
        llenarLista();
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
    }
    tomar(Disposicion::Lista);
    ModoEdicionUsuario = false;
    // ModoCambioClave is still set here, so the right success message is chosen before the flag is
    // cleared.
    if (ModoCambioClave) {
        avisar(QStringLiteral("Contraseña modificada con éxito"));
        ModoCambioClave = false;
        Toolbar1->setEnabled(true);
    } else {
        avisar(QStringLiteral("Usuario creado con éxito"));
    }
    Text1->setEnabled(true);
}

// A hash tells the user nothing, so another PC's new password is refused by
// name only; accepting again replaces it knowingly.
bool Usuarios::guardarClave()
{
    Cambios::Resultado r;
    try {
        // The new hash is written to the row of idCambio_, checked against the value loaded in
        // modifica.
        r = claveCargada_.guardar(Module1::BaseDatos, idCambio_, {{Contras, Clave::cifrar(Text2->text())}});
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
        return false;
    }
    // The row has been deleted since it was loaded, so there is nothing to update.
    if (!r.borradas.isEmpty()) {
        avisar(QStringLiteral("El usuario ya no existe en la base de datos"));
        return false;
    }
    if (!r.conflictos.isEmpty()) {
        avisar(QStringLiteral("No se ha guardado la contraseña: otra terminal cambió la contraseña de este usuario "
                              "después de que se cargó en esta.\nSi acepta de nuevo, la contraseña escrita aquí "
                              "reemplazará a la de la otra terminal."));
        Aceptar->setFocus();
        return false;
    }
    return true;
}

bool Usuarios::guardarUsuarioNuevo()
{
    try {
        // The Pass row and its Perfis link are committed together, so neither is left without the
        // other.
        Transaction t(Module1::BaseDatos);
        Recordset pass(Module1::BaseDatos);
        pass.openTable(QStringLiteral("Pass"));
        pass.addNew();
        pass.setField(QStringLiteral("nombreusuario"), Text1->text());
        pass.setField(QStringLiteral("contras"), Clave::cifrar(Text2->text()));
        pass.update();
        // The new row is read back by name to get the idUsuario the counter column gave it; Perfis
        // then copies that id and the name.
        pass.openQuery(QStringLiteral("select * from Pass where nombreusuario=?"), {Text1->text()});
        Recordset perfis(Module1::BaseDatos);
        perfis.openTable(QStringLiteral("Perfis"));
        perfis.addNew();
        perfis.setField(QStringLiteral("nombreusuario"), pass.field(QStringLiteral("nombreusuario")).value());
        perfis.setField(QStringLiteral("Id"), pass.field(QStringLiteral("idUsuario")).value());
        perfis.update();
        t.commit();
    } catch (const DbError& e) {
        // Any failure ends the save and keeps what was typed.
        if (e.isDuplicateKey()) {
            avisar(QStringLiteral("NOMBRE DE USUARIO DUPLICADO\nUsuario ya existente. Cargue un nuevo nombre de "
                                  "usuario"));
            Text1->setFocus();
        } else {
            MsgBox(e.text(), QMessageBox::Critical, QMessageBox::Ok, Titulo);
        }
        return false;
    }
    return true;
}

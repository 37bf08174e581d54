#include "common/pantallas/CajaDeLista.h"

#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace CajaDeLista {

void ofrecer(QComboBox* caja, const QStringList& entradas)
{
    const QString texto = caja->currentText();
    caja->clear();
    caja->addItems(entradas);
    caja->setCurrentIndex(-1);
    caja->setEditText(texto);
}

void cambiarLista(QComboBox* caja, const QStringList& entradas)
{
    ofrecer(caja, entradas);
    const QList<int> nombradas = CajaDeFila::entradasNombradas(caja);
    caja->setEditText(nombradas.size() == 1 ? caja->itemText(nombradas.first()) : QString());
}

namespace {

CajaDeFila::Lectura enBlanco(QComboBox* caja)
{
    CajaDeFila::Lectura vacia;
    vacia.requisito = {false, caja, QString()};
    caja->setEditText(QString());
    return vacia;
}

}

CajaDeFila::Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    if (caja->count() == 0 && caja->currentText().trimmed().isEmpty())
        return enBlanco(caja);
    CajaDeFila::Lectura lectura = CajaDeFila::leer(caja, leyenda, siVacia);
    if (!lectura.requisito.falta)
        caja->setEditText(lectura.texto);
    return lectura;
}

CajaDeFila::Lectura leerOpcional(QComboBox* caja, const QString& leyenda)
{
    if (caja->currentText().trimmed().isEmpty())
        return enBlanco(caja);
    return leer(caja, leyenda, QString());
}

namespace {

// Reads what is typed into a box of leerAlConfirmar when it is confirmed.
class Confirmacion : public QObject {
public:
    Confirmacion(QComboBox* caja, const QString& leyenda, const QString& siVacia)
        : QObject(caja), caja_(caja), leyenda_(leyenda), siVacia_(siVacia)
    {
        caja->installEventFilter(this);
        connect(caja->lineEdit(), &QLineEdit::textEdited, this, [this] { tecleado_ = true; });
    }

    static Confirmacion* de(QComboBox* caja)
    {
        for (QObject* hijo : caja->children()) {
            if (auto* c = dynamic_cast<Confirmacion*>(hijo))
                return c;
        }
        return nullptr;
    }

    // Whether the box names the entry in effect once a typed text is read.
    // An entry's own text typed exactly is left to the box's own reading as
    // the box is left, unless exactas.
    bool leer(bool exactas)
    {
        if (!tecleado_ || (!exactas && exacta()))
            return true;
        tecleado_ = false;
        const CajaDeFila::Lectura lectura = CajaDeFila::leer(caja_, leyenda_, siVacia_);
        if (lectura.requisito.falta) {
            caja_->setEditText(caja_->itemText(caja_->currentIndex()));
            Controles::Cumple({lectura.requisito}, QStringLiteral("Atención"));
            return false;
        }
        if (lectura.entrada == caja_->currentIndex()) {
            caja_->setEditText(lectura.texto);
            return true;
        }
        caja_->setCurrentIndex(lectura.entrada);
        emit caja_->activated(lectura.entrada);
        // Kept as typed after the guard's Cancel: read again when confirmed again.
        tecleado_ = caja_->currentIndex() != lectura.entrada;
        return !tecleado_;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == caja_ && evento->type() == QEvent::KeyPress && Foco::esEnter(static_cast<QKeyEvent*>(evento))
            && tecleado_ && !exacta()) {
            leer(false);
            return true;
        }
        // Left for another control of the window; not for its own list, nor
        // for another window, after which the text is still the user's.
        if (objeto == caja_ && evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && caja_->isVisible())
                leer(false);
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool exacta() const
    {
        return caja_->findText(caja_->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
    }

    QComboBox* caja_;
    QString leyenda_;
    QString siVacia_;
    bool tecleado_ = false;
};

}

void leerAlConfirmar(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    new Confirmacion(caja, leyenda, siVacia);
}

bool confirmar(QComboBox* caja)
{
    Confirmacion* c = Confirmacion::de(caja);
    return !c || c->leer(true);
}

}

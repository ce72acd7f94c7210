/*
 * Turns a caught exception into text and shows it in a modal box; the header's Guarded chains the
 * two steps.
 */
#include "mainform/handlerguard.h"

#include "runtime/errors.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <new>

void ShowErrorBox(QWidget* Window, const QString& Message) {
    // The full stop is added here, so messages arrive without one.
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    Message + QLatin1Char('.'), QMessageBox::Ok, Window);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

QString ErrorMessage(const std::exception_ptr& Error) {
    try {
        // Rethrowing recovers the exception's type for the clauses below, tried in order.
        std::rethrow_exception(Error);
    } catch (const TRuntimeError& Failure) {
        return QString::fromUtf8(Failure.what());
    } catch (const std::bad_alloc&) {
        return QString::fromUtf8("Mémoire insuffisante : l'opération est abandonnée");
    } catch (...) {
        return QString::fromUtf8("Erreur interne imprévue : l'opération est abandonnée");
    }
}

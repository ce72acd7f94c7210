/*
 * Rethrows the held exception so that the catch clauses can sort it by type.
 */
#include "form/errormessage.h"

#include "runtime/errors.h"

#include <new>

std::string ErrorMessage(const std::exception_ptr& Error) {
    try {
        // Error must hold an exception: rethrowing a null pointer is undefined.
        std::rethrow_exception(Error);
    } catch (const TRuntimeError& Failure) {
        return Failure.what();
    } catch (const std::bad_alloc&) {
        return "Mémoire insuffisante : l'opération est abandonnée";
    } catch (...) {
        return "Erreur interne imprévue : l'opération est abandonnée";
    }
}

/*
 * Turns provider status numbers into CIM statuses with a text. cim_status() picks the CIM code
 * from one of two mappings, because the same number counts differently for a method call and for
 * other requests: 61 is success in the first and not supported in the second. cim_status_of() then
 * adds the text, a string literal that nobody has to free.
 */
#include "adapter_status.h"

#include "cimple/Provider.h"

namespace cimple {

CMPIStatus cim_status_of(int rc) {
  switch (rc) {
    case CMPI_RC_OK: return {rc, nullptr};
    case CMPI_RC_ERR_INVALID_PARAMETER: return {rc, "invalid parameter"};
    case CMPI_RC_ERR_INVALID_CLASS: return {rc, "invalid class"};
    case CMPI_RC_ERR_NOT_FOUND: return {rc, "not found"};
    case CMPI_RC_ERR_NOT_SUPPORTED: return {rc, "not supported"};
    case CMPI_RC_ERR_METHOD_NOT_FOUND: return {rc, "method not found"};
    // A code without a case here loses its number as well: the result carries CMPI_RC_ERR_FAILED,
    // not `rc`.
    default: return {CMPI_RC_ERR_FAILED, "failed"};
  }
}

CMPIStatus cim_status(int provider_status, bool invoking) {
  if (invoking) {
    // A method's status: the runtime knows only success, failure and refusal, and takes any
    // other value for success, out-parameters and all.
    switch (provider_status) {
      case INVOKE_METHOD_FAILED: return cim_status_of(CMPI_RC_ERR_FAILED);
      case INVOKE_METHOD_UNSUPPORTED: return cim_status_of(CMPI_RC_ERR_NOT_SUPPORTED);
      default: return cim_status_of(CMPI_RC_OK);
    }
  }
  switch (provider_status) {
    case 0: return cim_status_of(CMPI_RC_OK);
    case GET_INSTANCE_UNSUPPORTED:
    case CREATE_INSTANCE_UNSUPPORTED:
    case DELETE_INSTANCE_UNSUPPORTED:
    case MODIFY_INSTANCE_UNSUPPORTED:
    case INVOKE_METHOD_UNSUPPORTED: return cim_status_of(CMPI_RC_ERR_NOT_SUPPORTED);
    default: return cim_status_of(CMPI_RC_ERR_FAILED);
  }
}

}  // namespace cimple

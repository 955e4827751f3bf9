// The CIM status codes in which the adapter reports provider statuses.
#include "adapter_status.h"

#include <gtest/gtest.h>

namespace {

TEST(AdapterStatus, ProviderStatusesBecomeCimCodes) {
  const struct {
    int status;
    bool invoking;
    int rc;
  } cases[] = {
      {0, false, CMPI_RC_OK},
      {60, false, CMPI_RC_ERR_FAILED},
      {61, false, CMPI_RC_ERR_NOT_SUPPORTED},
      {81, false, CMPI_RC_ERR_NOT_SUPPORTED},
      {91, false, CMPI_RC_ERR_NOT_SUPPORTED},
      {101, false, CMPI_RC_ERR_NOT_SUPPORTED},
      {131, false, CMPI_RC_ERR_NOT_SUPPORTED},
      {-1, false, CMPI_RC_ERR_FAILED},
      {1, false, CMPI_RC_ERR_FAILED},
      {62, false, CMPI_RC_ERR_FAILED},
      // A method's status: failed, not supported, and success for every other value.
      {0, true, CMPI_RC_OK},
      {130, true, CMPI_RC_ERR_FAILED},
      {131, true, CMPI_RC_ERR_NOT_SUPPORTED},
      {-1, true, CMPI_RC_OK},
      {1, true, CMPI_RC_OK},
      {7, true, CMPI_RC_OK},
      {61, true, CMPI_RC_OK},
      {129, true, CMPI_RC_OK},
      {132, true, CMPI_RC_OK},
  };
  for (const auto& c : cases) {
    CMPIStatus status = cimple::cim_status(c.status, c.invoking);
    EXPECT_EQ(status.rc, c.rc) << c.status << (c.invoking ? " invoking" : "");
    EXPECT_EQ(status.msg == nullptr, c.rc == CMPI_RC_OK) << c.status;
  }
}

}  // namespace

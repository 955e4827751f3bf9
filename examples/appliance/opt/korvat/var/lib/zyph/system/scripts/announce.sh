#!/bin/sh
# Started by the framework with the service's settings in the environment.
echo "system service: vendor ${ZYPH_SERVICE_CONFIG_OS_VENDOR:-unknown} in ${ZYPH_SERVICE_PATH}"

# Where the setup scripts keep what they fetch.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(VELLICOR_CACHE_DIR "$ENV{XDG_CACHE_HOME}/vellicor")
else()
    set(VELLICOR_CACHE_DIR "$ENV{HOME}/.cache/vellicor")
endif()

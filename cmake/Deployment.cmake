# The values that differ from one deployment to the next. By default the application talks to the local lesson service.
set(VELMORA_SERVICE_URL "http://127.0.0.1:47811" CACHE STRING "Base address of the lesson service")
set(VELMORA_SITE_URL "${VELMORA_SERVICE_URL}" CACHE STRING "Base address of the site with the legal pages")
set(VELMORA_STORE_URL "https://velmora.example/download" CACHE STRING "Page that the update notice opens")
set(VELMORA_FORUM_URL "https://velmora.example/forum" CACHE STRING "Support page that the update notice opens")
set(VELMORA_ANDROID_APP_KEY "ANDROIDTAB" CACHE STRING "Application key of the update check on Android and Linux")
set(VELMORA_OTHER_APP_KEY "IPAD" CACHE STRING "Application key of the update check on other systems")
set(VELMORA_ANALYTICS_TOKEN "00000000000000000000000000000000" CACHE STRING "Analytics project token")

# Compiles those values into one source file.
function(velmora_configure source)
    foreach(name SERVICE_URL SITE_URL STORE_URL FORUM_URL ANDROID_APP_KEY OTHER_APP_KEY ANALYTICS_TOKEN)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS VELMORA_${name}="${VELMORA_${name}}")
    endforeach()
endfunction()

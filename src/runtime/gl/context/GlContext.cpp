#include "runtime/gl/context/GlContext.h"

#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/gl/context/GlError.h"

#ifndef EGL_TRACK_REFERENCES_KHR
#define EGL_TRACK_REFERENCES_KHR 0x3352
#endif

namespace runtime::gl::context {

namespace {

GlContext* sharedContext = nullptr;

bool hasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}

std::string eglErrorText(EGLint error) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(error));
  return std::string("EGL error ") + std::to_string(error) + " (" + hex + ")";
}

// The devices of the device platform, those with a render node first: the software device
// serves only where there is no GPU.
std::vector<EGLDeviceEXT> devicesInOrder() {
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  auto queryDeviceString =
      reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
  if (queryDevices == nullptr) return {};
  EGLint count = 0;
  if (queryDevices(0, nullptr, &count) != EGL_TRUE || count <= 0) return {};
  std::vector<EGLDeviceEXT> all(static_cast<std::size_t>(count));
  if (queryDevices(count, all.data(), &count) != EGL_TRUE) return {};
  all.resize(static_cast<std::size_t>(count));
  std::vector<EGLDeviceEXT> gpus, others;
  for (EGLDeviceEXT d : all) {
    const char* ext = queryDeviceString ? queryDeviceString(d, EGL_EXTENSIONS) : nullptr;
    (hasExtension(ext, "EGL_EXT_device_drm_render_node") ? gpus : others).push_back(d);
  }
  gpus.insert(gpus.end(), others.begin(), others.end());
  return gpus;
}

}  // namespace

GlContext& GlContext::shared() {
  if (sharedContext == nullptr) {
    // Kept for the whole run: the context is shared by every view and texture.
    sharedContext = new GlContext();
  }
  return *sharedContext;
}

bool GlContext::exists() { return sharedContext != nullptr; }

std::uint64_t GlContext::currentGeneration() { return sharedContext ? sharedContext->generation_ : 0; }

GlContext::GlContext() {
  open();
  core::Log::info("3D context: " + version_ + " on " + renderer_ + " (EGL " + platform_ + " display)");
}

GlContext::~GlContext() { close(true); }

void GlContext::open() {
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) throw GlError("GlContext: EGL offers no platform displays");
  // Where EGL counts references, a foreign eglTerminate only drops its own.
  const bool counted = hasExtension(client, "EGL_KHR_display_reference");
  const EGLint countedAttributes[] = {EGL_TRACK_REFERENCES_KHR, EGL_TRUE, EGL_NONE};
  const EGLint* attributes = counted ? countedAttributes : nullptr;
  std::string failure = "no EGL platform without a window system is offered";

  // The bound API is per thread and GTK may rely on its own: bind ours only while needed.
  const EGLenum previousApi = eglQueryAPI();
  GdkGLContext* foreign = gdk_gl_context_get_current();
  if (foreign != nullptr) {
    g_object_ref(foreign);
    gdk_gl_context_clear_current();
  }
  auto tryDisplay = [&](EGLDisplay display, const char* name) {
    if (display == EGL_NO_DISPLAY) return false;
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
      failure = std::string("eglInitialize failed on the ") + name + " display (" + eglErrorText(eglGetError()) + ")";
      return false;
    }
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
      failure = "OpenGL ES is not offered by EGL";
      eglTerminate(display);
      return false;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) {
      config = nullptr;  // surfaceless contexts work without a config where the driver allows it
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
      failure = std::string("no OpenGL ES 3 context on the ") + name + " display";
      eglTerminate(display);
      return false;
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
      failure = std::string("eglMakeCurrent failed on the ") + name + " display (" + eglErrorText(eglGetError()) + ")";
      eglDestroyContext(display, context);
      eglTerminate(display);
      return false;
    }
    const auto text = [](GLenum what) {
      const auto* s = reinterpret_cast<const char*>(glGetString(what));
      return std::string(s != nullptr ? s : "");
    };
    renderer_ = text(GL_RENDERER);
    version_ = text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    display_ = display;
    context_ = context;
    platform_ = std::string(name) + (counted ? " (counted)" : "");
    return true;
  };
  bool made = false;
  if (hasExtension(client, "EGL_EXT_platform_device")) {
    for (EGLDeviceEXT device : devicesInOrder()) {
      if ((made = tryDisplay(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, attributes), "device"))) break;
    }
  }
  if (!made && hasExtension(client, "EGL_MESA_platform_surfaceless")) {
    made = tryDisplay(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, attributes),
                      "surfaceless");
  }
  if (previousApi != EGL_OPENGL_ES_API && previousApi != EGL_NONE) eglBindAPI(previousApi);
  if (foreign != nullptr) {
    gdk_gl_context_make_current(foreign);
    g_object_unref(foreign);
  }
  if (!made) throw GlError("GlContext: " + failure);
  ++generation_;
}

void GlContext::close(bool terminate) {
  if (display_ != EGL_NO_DISPLAY) {
    // On a display terminated under us these calls fail; what they would free is gone already.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (terminate) eglTerminate(display_);
    eglGetError();
  }
  display_ = EGL_NO_DISPLAY;
  context_ = EGL_NO_CONTEXT;
}

void GlContext::terminateDisplayForTesting() {
  if (depth_ != 0) throw GlError("GlContext::terminateDisplayForTesting: called inside a scope");
  if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
}

bool GlContext::makeCurrent() {
  return eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE &&
         eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE &&
         eglGetCurrentContext() == context_;
}

void GlContext::acquire() {
  if (depth_ == 0) {
    // GTK's GL renderer leaves its own context (GLX or EGL) current on this thread, and EGL
    // refuses ours while it is. Put GTK's aside through GDK, so that GDK's record of what is
    // current stays true, and give it back when the outermost scope ends.
    foreignApi_ = eglQueryAPI();
    foreign_ = gdk_gl_context_get_current();
    if (foreign_ != nullptr) {
      g_object_ref(foreign_);
      gdk_gl_context_clear_current();
    }
    if (!makeCurrent()) {
      // Lost (a foreign eglTerminate, a reset): make display and context again, once per
      // loss. Every GL name of the old generation is gone; its owners make it again.
      const EGLint error = eglGetError();
      if (!lossLogged_) {
        core::Log::warn("3D context: lost (" + eglErrorText(error) +
                        " on eglMakeCurrent); making the display and context again");
      }
      lossLogged_ = true;
      try {
        // A shared display that counts no references may be in use elsewhere again: only a
        // display of the engine's own is terminated.
        close(platform_.rfind("device", 0) == 0 || platform_.find("counted") != std::string::npos);
        open();
      } catch (const GlError&) {
        restoreForeign();
        throw;
      }
      if (!makeCurrent()) {
        const EGLint again = eglGetError();
        restoreForeign();
        throw GlError("GlContext: eglMakeCurrent failed (" + eglErrorText(again) + ")");
      }
      lossLogged_ = false;
    }
  }
  ++depth_;
}

void GlContext::releaseOne() {
  if (depth_ > 0 && --depth_ == 0) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    restoreForeign();
  }
}

void GlContext::restoreForeign() {
  if (foreignApi_ != EGL_OPENGL_ES_API && foreignApi_ != EGL_NONE) eglBindAPI(foreignApi_);
  if (foreign_ != nullptr) {
    GdkGLContext* foreign = foreign_;
    foreign_ = nullptr;
    gdk_gl_context_make_current(foreign);
    g_object_unref(foreign);
  }
}

ContextScope::ContextScope() : context_(GlContext::shared()) { context_.acquire(); }

ContextScope::~ContextScope() { context_.releaseOne(); }

}  // namespace runtime::gl::context

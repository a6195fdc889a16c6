#include "runtime/gl/context/GlContext.h"

#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <gdk/gdk.h>

#include <cstring>
#include <memory>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/gl/context/GlError.h"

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

}  // namespace

GlContext& GlContext::shared() {
  if (sharedContext == nullptr) {
    // Kept for the whole run: the context is shared by every view and texture.
    sharedContext = new GlContext();
  }
  return *sharedContext;
}

bool GlContext::exists() { return sharedContext != nullptr; }

GlContext::GlContext() {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay != nullptr && hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  if (display_ == EGL_NO_DISPLAY) {
    throw GlError("GlContext: the EGL surfaceless platform is not available");
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (eglInitialize(display_, &major, &minor) != EGL_TRUE) {
    throw GlError("GlContext: eglInitialize failed");
  }
  // The bound API is per thread and GTK may rely on its own: bind ours only while needed.
  const EGLenum previousApi = eglQueryAPI();
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    eglTerminate(display_);
    throw GlError("GlContext: OpenGL ES is not offered by EGL");
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (eglChooseConfig(display_, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) {
    config = nullptr;  // surfaceless contexts work without a config where the driver allows it
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
  if (previousApi != EGL_OPENGL_ES_API && previousApi != EGL_NONE) eglBindAPI(previousApi);
  if (context_ == EGL_NO_CONTEXT) {
    eglTerminate(display_);
    throw GlError("GlContext: no OpenGL ES 3 context could be created");
  }
  try {
    acquire();
  } catch (const GlError&) {
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
    throw;
  }
  const auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s != nullptr ? s : "");
  };
  renderer_ = text(GL_RENDERER);
  version_ = text(GL_VERSION);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  releaseOne();
  core::Log::info("3D context: " + version_ + " on " + renderer_);
}

GlContext::~GlContext() {
  if (display_ != EGL_NO_DISPLAY) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }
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
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
      const EGLint error = eglGetError();
      restoreForeign();
      throw GlError("GlContext: eglMakeCurrent failed (EGL error " + std::to_string(error) + ")");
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

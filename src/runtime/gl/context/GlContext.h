#pragma once

#include <EGL/egl.h>

#include <string>

typedef struct _GdkGLContext GdkGLContext;

namespace runtime::gl::context {

// The one OpenGL ES 3 context of the run, made through EGL on Mesa's surfaceless platform, so
// it needs no display. It is current only inside a ContextScope: GTK keeps its own GL context
// on the same thread and fails when another context is left current. A scope puts GTK's
// current context aside while it lasts and makes it current again at its end.
class GlContext {
 public:
  // Created on first use; throws GlError when EGL gives no GLES 3 context.
  static GlContext& shared();
  // Whether shared() has been created already (for destructors that must not create it).
  static bool exists();

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  const std::string& renderer() const { return renderer_; }
  const std::string& version() const { return version_; }
  int maxTextureSize() const { return maxTextureSize_; }

 private:
  friend class ContextScope;
  GlContext();
  ~GlContext();
  void acquire();
  void releaseOne();
  void restoreForeign();

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  int depth_ = 0;
  // GTK's context that was current when the outermost scope began, and the bound EGL API.
  GdkGLContext* foreign_ = nullptr;
  EGLenum foreignApi_ = EGL_NONE;
  std::string renderer_;
  std::string version_;
  int maxTextureSize_ = 0;
};

// Makes the shared context current for its lifetime; nests, and releases the context (no
// context current) when the outermost scope ends.
class ContextScope {
 public:
  ContextScope();
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  GlContext& context_;
};

}  // namespace runtime::gl::context

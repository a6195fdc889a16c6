#pragma once

#include <EGL/egl.h>

#include <cstdint>
#include <string>

typedef struct _GdkGLContext GdkGLContext;

namespace runtime::gl::context {

// The one OpenGL ES 3 context of the run. Its EGL display is the engine's own, so that no
// other part of the process (a web view's set-up, the toolkit) can terminate it: taken from
// the device platform where EGL offers it, else counted by EGL_KHR_display_reference, Mesa's
// surfaceless platform (shared by every caller) only when neither is there. No window system
// is needed. If the display or context is lost anyway, the next scope makes them again and
// bumps generation(): GL names made under an older generation are gone and are made and
// uploaded again by their owners.
//
// It is current only inside a ContextScope: GTK keeps its own GL context on the same thread
// and fails when another context is left current. A scope puts GTK's current context aside
// while it lasts and makes it current again at its end.
class GlContext {
 public:
  // Created on first use; throws GlError when EGL gives no GLES 3 context.
  static GlContext& shared();
  // Whether shared() has been created already (for destructors that must not create it).
  static bool exists();
  // The generation of the shared context, 0 when there is none yet.
  static std::uint64_t currentGeneration();

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  const std::string& renderer() const { return renderer_; }
  const std::string& version() const { return version_; }
  int maxTextureSize() const { return maxTextureSize_; }
  // "device", "surfaceless" (with " (counted)" when EGL counts the display's references).
  const std::string& platform() const { return platform_; }
  // Starts at 1; grows each time the display and context were made again.
  std::uint64_t generation() const { return generation_; }

  // Test hook: terminates the engine's display as a foreign eglTerminate would, so that the
  // next scope finds the context lost. Not inside a scope.
  void terminateDisplayForTesting();

 private:
  friend class ContextScope;
  GlContext();
  ~GlContext();
  // Makes the display and context (and reads the renderer's strings); throws GlError.
  void open();
  // Destroys the context; terminates the display too when `terminate`.
  void close(bool terminate);
  void acquire();
  void releaseOne();
  void restoreForeign();
  // eglMakeCurrent of ours and a check that it is what EGL now holds current.
  bool makeCurrent();

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  int depth_ = 0;
  std::uint64_t generation_ = 0;
  // The cause of the last loss already logged, so a loss that cannot be mended logs once.
  bool lossLogged_ = false;
  // GTK's context that was current when the outermost scope began, and the bound EGL API.
  GdkGLContext* foreign_ = nullptr;
  EGLenum foreignApi_ = EGL_NONE;
  std::string platform_;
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

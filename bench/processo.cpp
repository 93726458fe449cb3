/*
 * Starts child processes with posix_spawn and listens to them through pipes. A run collects both
 * output streams until they end and only then reaps the child, taking exit status and memory use
 * from the same wait. The X server instead lives from constructor to destructor, and its pipe only
 * reports the display. In both cases the parent closes its own write ends after the spawn, or the
 * reads would never see the end of the stream.
 */
#include "processo.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace ambivolta {

namespace {

// Drops each inherited entry whose whole name before the "=" occurs in cambi, then appends cambi:
// "A=1" replaces "A=0" but leaves "AB=0" alone. A name new to the environment is simply added.
std::vector<std::string> Ambiente(const std::vector<std::string>& cambi) {
  std::vector<std::string> ambiente;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string voce = *v;
    const std::string nome = voce.substr(0, voce.find('='));
    bool cambiata = false;
    for (const std::string& c : cambi) cambiata |= c.substr(0, c.find('=')) == nome;
    if (!cambiata) ambiente.push_back(voce);
  }
  ambiente.insert(ambiente.end(), cambi.begin(), cambi.end());
  return ambiente;
}

// The pointers lead into testi, which must outlive them and stay unchanged; the null marks the end
// of the list for posix_spawn.
std::vector<char*> Puntatori(std::vector<std::string>& testi) {
  std::vector<char*> p;
  for (std::string& t : testi) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

// Reads both pipes to their ends, whichever has data first.
void Leggi(int fd_uscita, int fd_errori, std::string& uscita, std::string& errori) {
  // Waiting on both at once matters: a child blocked on a full error pipe would never end its
  // output.
  pollfd fds[2] = {{fd_uscita, POLLIN, 0}, {fd_errori, POLLIN, 0}};
  std::string* destinazioni[2] = {&uscita, &errori};
  int aperti = 2;
  char blocco[4096];
  while (aperti > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, blocco, sizeof blocco);
      if (n > 0) {
        destinazioni[i]->append(blocco, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
        fds[i].fd = -1;
        --aperti;
      }
    }
  }
}

}  // namespace

Corsa Esegui(const std::vector<std::string>& argomenti, const std::vector<std::string>& cambi) {
  Corsa corsa;
  std::vector<std::string> argv = argomenti;
  std::vector<std::string> envp = Ambiente(cambi);
  std::vector<char*> p_argv = Puntatori(argv);
  std::vector<char*> p_envp = Puntatori(envp);

  int uscita[2];
  int errori[2];
  // O_CLOEXEC keeps the pipe's own descriptors out of the started program; the copies made by dup2
  // lack the flag and stay open.
  if (pipe2(uscita, O_CLOEXEC) != 0) return corsa;
  if (pipe2(errori, O_CLOEXEC) != 0) {
    close(uscita[0]);
    close(uscita[1]);
    return corsa;
  }
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, uscita[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&azioni, errori[1], STDERR_FILENO);

  pid_t pid = -1;
  corsa.inizio = std::chrono::steady_clock::now();
  const int esito = posix_spawn(&pid, p_argv[0], &azioni, nullptr, p_argv.data(), p_envp.data());
  posix_spawn_file_actions_destroy(&azioni);
  close(uscita[1]);
  close(errori[1]);
  if (esito != 0) {
    close(uscita[0]);
    close(errori[0]);
    corsa.errori = std::string("cannot start ") + argomenti[0] + ": " + std::strerror(esito);
    return corsa;
  }
  Leggi(uscita[0], errori[0], corsa.uscita, corsa.errori);

  int stato = 0;
  // wait4 reports the usage of this one child, where getrusage would cover all reaped children
  // together.
  rusage uso{};
  while (wait4(pid, &stato, 0, &uso) < 0 && errno == EINTR) {
  }
  corsa.fine = std::chrono::steady_clock::now();
  corsa.memoriaKiB = uso.ru_maxrss;
  corsa.riuscita = WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
  return corsa;
}

ServerX::ServerX() {
  int canale[2];
  if (pipe2(canale, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  // Xvfb writes the number of the display it took to fd 3 once it is ready.
  posix_spawn_file_actions_adddup2(&azioni, canale[1], 3);
  posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // -noreset: the start-ups follow one another, and a server that resets
  // after each last client races the next one's connection.
  std::vector<std::string> argv = {"Xvfb", "-displayfd", "3",   "-noreset", "-screen",
                                   "0",    "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> p_argv = Puntatori(argv);
  const int esito = posix_spawnp(&pid_, "Xvfb", &azioni, nullptr, p_argv.data(), environ);
  posix_spawn_file_actions_destroy(&azioni);
  close(canale[1]);
  if (esito != 0) {
    pid_ = -1;
    close(canale[0]);
    return;
  }
  // Reading ends at the newline, or at the end of the pipe if the server exits first: "7" and a
  // newline give ":7", while nothing read leaves display_ empty.
  std::string numero;
  char c = 0;
  while (read(canale[0], &c, 1) == 1 && c != '\n') numero += c;
  close(canale[0]);
  if (!numero.empty()) display_ = ":" + numero;
}

ServerX::~ServerX() {
  // Without a child pid_ is -1, and kill(-1) would signal every process that we may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waiting after the signal reaps the server, so no zombie is left behind.
  int stato = 0;
  while (waitpid(pid_, &stato, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace ambivolta
